#pragma once
// The satellite selection ("Satelliten"): the current group, its element
// source file, the satellites that file offers and the group's selected
// satellites (at most 12) with their show flags. The selection dialog's form
// shows this state and forwards the user's actions here.
//
// The group and source file last accepted (start-up, "OK", a group made
// active) are what the tracker works with; browsing other files and editing
// the list changes only the dialog's state until "OK".

#include "catalogue/CatalogueFolders.h"
#include "catalogue/GroupSelection.h"
#include "orbit/ElementTable.h"
#include "platform/DialogService.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

namespace velkora::catalogue {

// Reads an element file into the table the selection shows; returns the
// number of element sets (0 for a file without any or a missing file).
using ElementFileLoader = std::function<int(const QString &path)>;

// What the tracker acts on; every hook may be empty.
struct SelectionHooks {
    // "OK" stored the selection: rebuild the tracking list and the letter
    // labels, set the window title, prepare the main satellite.
    std::function<void(const QString &group, const QString &sourceFile,
                       const std::vector<SelectedSatellite> &selection)> stored;
    // "Active Sat.": this satellite becomes the main satellite.
    std::function<void(const QString &name)> mainSatelliteChosen;
    // The dialog closed ("OK", "Cancel" or "Active Sat."): restart the tick.
    std::function<void()> closed;
};

class SatelliteSelection {
public:
    SatelliteSelection(CatalogueFolders folders, const orbit::ElementTable &table, ElementFileLoader loader,
                       platform::DialogService &dialogs, SelectionHooks hooks = {});

    void setHooks(SelectionHooks hooks) { m_hooks = std::move(hooks); }

    // Start-up: the group and its source file become the accepted ones; the
    // file is read and the selection rebuilt from the group list file.
    void start(const QString &group, const QString &sourceFile);
    // The same for a file the tracker has read into the table itself (at
    // start-up, a new group, a stored selection): it is not read again.
    void follow(const QString &group, const QString &sourceFile);
    // Switches the dialog to another group and reads its source file
    // (the group dialog's "OK" and "Edit", and restoring after "Cancel").
    void switchTo(const QString &group, const QString &sourceFile);
    // Makes the dialog's group and source file the accepted ones.
    void acceptGroup();

    const QString &group() const { return m_group; }
    const QString &acceptedGroup() const { return m_acceptedGroup; }
    const QString &sourceFile() const { return m_sourceFile; }
    const QString &acceptedSourceFile() const { return m_acceptedSource; }
    QString sourceFolder() const;
    const QString &fileMask() const { return m_fileMask; }
    void setFileMask(const QString &mask) { m_fileMask = mask; }

    // The file list: the element files of the source folder matching the mask.
    QStringList elementFiles() const;
    // A click in the file list: read that file (a name in the source folder or a path).
    void chooseSourceFile(const QString &file);

    // Texts the dialog shows.
    QString fileDateText() const;                    // "Filedate: ..."
    QString pathText() const;                        // "Path: ..."
    const QString &noDataText() const { return m_noDataText; }  // empty while the file has data
    QString chosenText() const;                      // "Chosen: [group]" after "Edit", else empty
    void showChosenGroup(bool shown) { m_showChosen = shown; }
    int elementSetCount() const { return m_table.count(); }

    const std::vector<std::string> &available() const;
    // Typing narrows the available list of a large file: names that contain
    // the text in any case, and satellites whose catalogue number begins with it.
    void narrowTo(const QString &text) { m_narrowing = text.trimmed(); }
    const QString &narrowing() const { return m_narrowing; }
    // The available satellites the list shows, as positions in available().
    std::vector<int> shown() const;
    const std::vector<SelectedSatellite> &selected() const { return m_selected; }
    // The selected list's entry as shown: "*" marks a satellite shown on the map.
    static QString entryText(const SelectedSatellite &satellite);

    // Adds the available satellite at that position (from 0) to the end of
    // the selection; a satellite already selected is ignored, a 13th refused
    // with a message. Returns whether it was added.
    bool add(int availableIndex);
    // Highlighting in the selected list enables the entry buttons.
    void highlight(int selectedIndex);
    int highlighted() const { return m_highlighted; }
    void remove(int selectedIndex);
    void toggleShown(int selectedIndex);
    // "Active Sat.": the satellite becomes the main satellite; the dialog closes.
    void makeMainSatellite(int selectedIndex);

    // "OK": stores the source for the group and the group list file, reads it
    // back and hands it to the tracker. Returns false (the dialog stays open)
    // when a file could not be written.
    bool accept();
    // "Cancel": back to the accepted source file and the stored selection.
    void cancel();

    // While the group dialog is open, "OK", "Cancel" and "Groups" are disabled.
    void setGroupDialogOpen(bool open) { m_groupDialogOpen = open; }
    bool okEnabled() const;
    bool cancelEnabled() const { return !m_groupDialogOpen; }
    bool groupsEnabled() const { return !m_groupDialogOpen; }
    bool displayEnabled() const { return m_hasData; }
    bool entryActionsEnabled() const;

private:
    QString resolveFile(const QString &file) const;
    // read: the file is read into the table, and what it left out is named.
    void useSourceFile(const QString &file, bool read);
    void rebuildSelection(const std::vector<SelectedSatellite> &stored);
    std::vector<SelectedSatellite> storedSelection() const;
    bool contains(const QString &name) const;
    void close();

    CatalogueFolders m_folders;
    const orbit::ElementTable &m_table;
    ElementFileLoader m_loader;
    platform::DialogService &m_dialogs;
    SelectionHooks m_hooks;

    QString m_group;
    QString m_sourceFile;
    QString m_acceptedGroup;
    QString m_acceptedSource;
    QString m_fileMask = "*.*";
    QString m_noDataText;
    QString m_narrowing;
    bool m_hasData = false;
    bool m_showChosen = false;
    bool m_groupDialogOpen = false;
    int m_highlighted = -1;
    std::vector<SelectedSatellite> m_selected;
};

} // namespace velkora::catalogue
