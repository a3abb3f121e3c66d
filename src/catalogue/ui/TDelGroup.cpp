/*
 * A modal confirmation that shows a group's name above OK and Cancel. confirm builds a temporary
 * one and reports true only when the user accepts.
 */
#include "catalogue/ui/TDelGroup.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace velkora::catalogue {

TDelGroup::TDelGroup(const QString &group, QWidget *parent) : QDialog(parent)
{
    setWindowTitle("Remove Group");
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(group));
    layout->addWidget(buttons);
}

bool TDelGroup::confirm(const QString &group, QWidget *parent)
{
    // Only the exec result is kept, so the temporary dialog does not outlive the call.
    return TDelGroup(group, parent).exec() == QDialog::Accepted;
}

} // namespace velkora::catalogue
