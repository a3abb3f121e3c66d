#pragma once
// The group dialog "Sat-Groups": shows the GroupChooser and forwards the
// user's actions to it.

#include "catalogue/GroupChooser.h"

#include <QDialog>

class QListWidget;

namespace velkora::catalogue {

class GroupsDialog : public QDialog {
    Q_OBJECT
public:
    explicit GroupsDialog(GroupChooser &chooser, QWidget *parent = nullptr);

    // Opens the chooser and shows the dialog; false when the group list cannot be read.
    bool openDialog();

signals:
    // The dialog closed; editSelection: "Edit" keeps the selection dialog open.
    void finishedChoosing(bool editSelection);

protected:
    // Escape and the window's close button: "Cancel".
    void reject() override;

private:
    void refresh();
    void choose(GroupChooser::Choice choice);
    void addGroup();
    void removeGroup();

    GroupChooser &m_chooser;
    QListWidget *m_groups;
};

} // namespace velkora::catalogue
