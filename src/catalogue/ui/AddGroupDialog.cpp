/*
 * A small modal "New Group" dialog with one name field and OK/Cancel. ask() builds it, runs it and
 * returns the typed text.
 */
#include "catalogue/ui/AddGroupDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

namespace velkora::catalogue {

AddGroupDialog::AddGroupDialog(QWidget *parent) : QDialog(parent), m_name(new QLineEdit)
{
    setWindowTitle("New Group");
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The layout is set on the dialog, which then owns the field and the buttons.
    auto *layout = new QFormLayout(this);
    layout->addRow("Group Name:", m_name);
    layout->addRow(buttons);
}

QString AddGroupDialog::name() const
{
    return m_name->text();
}

std::optional<QString> AddGroupDialog::ask(QWidget *parent)
{
    AddGroupDialog dialog(parent);
    // Any result but Accepted counts as cancelled; an accepted empty field still returns an empty
    // string, not nothing.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.name();
}

} // namespace velkora::catalogue
