/*
 * A modal confirmation that shows the group's name with OK and Cancel.
 */
#include "catalogue/ui/RemoveGroupDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace velkora::catalogue {

RemoveGroupDialog::RemoveGroupDialog(const QString &group, QWidget *parent) : QDialog(parent)
{
    setWindowTitle("Remove Group");
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(group));
    layout->addWidget(buttons);
}

bool RemoveGroupDialog::confirm(const QString &group, QWidget *parent)
{
    // exec blocks until the window closes; Cancel, Escape or the close button give Rejected, so
    // only OK returns true.
    return RemoveGroupDialog(group, parent).exec() == QDialog::Accepted;
}

} // namespace velkora::catalogue
