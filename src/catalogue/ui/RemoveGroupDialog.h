#pragma once
// "Remove Group": shows the group about to be removed.

#include <QDialog>

namespace velkora::catalogue {

class RemoveGroupDialog : public QDialog {
    Q_OBJECT
public:
    RemoveGroupDialog(const QString &group, QWidget *parent = nullptr);

    // Whether the user asked to remove the group.
    static bool confirm(const QString &group, QWidget *parent);
};

} // namespace velkora::catalogue
