/*
 * A modal dialog that asks for a new group's name in one line edit. ask runs it and returns the
 * typed text only when the user accepts, so callers get nothing after Cancel, Escape or the close
 * button.
 */
#include "catalogue/ui/TAddGroup.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

namespace velkora::catalogue {

TAddGroup::TAddGroup(QWidget *parent) : QDialog(parent), m_name(new QLineEdit)
{
    setWindowTitle("New Group");
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QFormLayout(this);
    layout->addRow("Group Name:", m_name);
    layout->addRow(buttons);
}

QString TAddGroup::name() const
{
    return m_name->text();
}

std::optional<QString> TAddGroup::ask(QWidget *parent)
{
    TAddGroup dialog(parent);
    // The dialog lives on the stack, so the name is read here before it is destroyed; the text
    // comes back as typed, with no trimming or checks.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.name();
}

} // namespace velkora::catalogue
