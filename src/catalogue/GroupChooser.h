#pragma once
// The group dialog ("Sat-Groups"): choosing, creating and removing satellite
// groups. Choosing a group reads its source file into the selection; a group
// whose selection the file can serve becomes active.

#include "catalogue/CatalogueFolders.h"
#include "catalogue/FileOpenDialog.h"
#include "catalogue/SatelliteSelection.h"
#include "platform/DialogService.h"

#include <QStringList>

#include <functional>

namespace velkora::catalogue {

struct GroupHooks {
    // The group became active: set the window title, rebuild the tracking list.
    std::function<void(const QString &group, const QString &sourceFile)> activated;
};

class GroupChooser {
public:
    enum class Choice { Ok, Edit };
    enum class Outcome {
        Closed,          // the dialog closed; nothing else to show
        EditSelection,   // "Edit": the selection dialog stays open with "Chosen: [group]"
    };

    GroupChooser(CatalogueFolders folders, SatelliteSelection &selection, platform::DialogService &dialogs,
                 FileOpenDialog &fileDialog, GroupHooks hooks = {});

    void setHooks(GroupHooks hooks) { m_hooks = std::move(hooks); }

    // Opening reads the group list, highlights the current group and remembers
    // group, source file and position for "Cancel". Returns false (with the
    // platform's message) when the group list cannot be read.
    bool open();
    bool isOpen() const { return m_open; }

    const QStringList &names() const { return m_names; }
    int highlighted() const { return m_highlighted; }
    QString highlightedName() const { return m_names.value(m_highlighted); }
    void highlight(int position);

    // "OK", a double-click, or "Edit" on the highlighted group; closes the dialog.
    Outcome choose(Choice choice);
    // "New" with the name typed into "New Group"; returns whether it was created.
    bool addGroup(const QString &name);
    // "Remove Group" confirmed for the highlighted group; returns whether it was removed.
    bool removeHighlighted();
    // "Cancel": restores the previous group, source file and position.
    void cancel();

private:
    struct Snapshot {
        QString group;
        QString sourceFile;
        int position = 0;
    };

    QString askForSourceFile(const QString &group, const QString &missingSource);
    void restore();
    void close();
    bool reloadNames();

    CatalogueFolders m_folders;
    SatelliteSelection &m_selection;
    platform::DialogService &m_dialogs;
    FileOpenDialog &m_fileDialog;
    GroupHooks m_hooks;

    bool m_open = false;
    QStringList m_names;
    int m_highlighted = 0;
    Snapshot m_previous;
};

} // namespace velkora::catalogue
