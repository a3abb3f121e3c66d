/*
 * A read-only help window that shows the sort help text from the catalogue messages in a plain
 * text box, opened at 520 by 260 pixels.
 */
#include "catalogue/ui/SortHelpDialog.h"

#include "catalogue/CatalogueMessages.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace velkora::catalogue {

SortHelpDialog::SortHelpDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle("Help");
    auto *text = new QPlainTextEdit(messages::sortHelp());
    text->setReadOnly(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(text);
    resize(520, 260);
}

} // namespace velkora::catalogue
