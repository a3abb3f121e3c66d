/*
 * Drives the group dialog over a SatelliteSelection. open snapshots the current group, source file
 * and list position; choose, addGroup, removeHighlighted and cancel then act on the highlighted
 * name. The names are reread from the group list after each change, so m_highlighted indexes the
 * same order the files hold. Each path out of choose or cancel clears the open flag both here and
 * in the selection.
 */
#include "catalogue/GroupChooser.h"

#include "catalogue/CatalogueMessages.h"
#include "catalogue/ElementFiles.h"
#include "catalogue/GroupList.h"
#include "catalogue/GroupSelection.h"
#include "catalogue/SourceFiles.h"
#include "platform/SettingsFile.h"

#include <QFileInfo>

#include <algorithm>

namespace velkora::catalogue {

namespace {

// A new group reads the full NASA file of the download folder until the user picks another.
const char *const kNewGroupSource = "Kepler/nasa.all";

} // namespace

GroupChooser::GroupChooser(CatalogueFolders folders, SatelliteSelection &selection,
                           platform::DialogService &dialogs, FileOpenDialog &fileDialog, GroupHooks hooks)
    : m_folders(std::move(folders)), m_selection(selection), m_dialogs(dialogs), m_fileDialog(fileDialog),
      m_hooks(std::move(hooks))
{
}

// Read errors are shown here, so callers only test the result; on failure m_names keeps its old
// contents.
bool GroupChooser::reloadNames()
{
    try {
        m_names = readGroupNames(m_folders);
        return true;
    } catch (const platform::SettingsError &e) {
        m_dialogs.error(QString::fromStdString(e.what()));
        return false;
    }
}

bool GroupChooser::open()
{
    if (!reloadNames())
        return false;
    // indexOf gives -1 when the current group is no longer listed; max turns that into 0, so the
    // first name is highlighted.
    m_previous = {m_selection.group(), m_selection.sourceFile(),
                  std::max(0, static_cast<int>(m_names.indexOf(m_selection.group())))};
    m_highlighted = m_previous.position;
    m_open = true;
    m_selection.setGroupDialogOpen(true);
    return true;
}

void GroupChooser::highlight(int position)
{
    if (position >= 0 && position < m_names.size())
        m_highlighted = position;
}

GroupChooser::Outcome GroupChooser::choose(Choice choice)
{
    const QString group = highlightedName();
    if (group.isEmpty()) {
        close();
        return Outcome::Closed;
    }
    if (!groupFileExists(m_folders, group)) {
        m_dialogs.warn(messages::groupFileMissing(group));
        close();
        return Outcome::Closed;
    }
    QString source;
    try {
        // The source line is looked up by list position, so the group list and the source list
        // must keep their lines in the same order.
        source = resolveSource(m_folders, m_highlighted);
    } catch (const platform::SettingsError &) {
        // No source list: the user picks the file as for a missing one.
    }
    // A source that is empty or no longer a file falls back to the file dialog; cancelling that
    // dialog restores the previous group.
    if (source.isEmpty() || !QFileInfo(source).isFile()) {
        source = askForSourceFile(group, source);
        if (source.isEmpty()) {
            restore();
            close();
            return Outcome::Closed;
        }
    }

    // switchTo reads the new source for the group's satellites. Only a non-empty selection is
    // accepted and reported through the activated hook.
    m_selection.switchTo(group, source);
    if (m_selection.selected().empty()) {
        m_dialogs.inform(messages::noSelectedSatelliteInSource());
        // "OK" keeps the tracker on its group; "Edit" lets the user pick satellites for the new one.
        if (choice == Choice::Ok) {
            restore();
            close();
            return Outcome::Closed;
        }
    } else {
        m_selection.acceptGroup();
        if (m_hooks.activated)
            m_hooks.activated(group, source);
    }
    close();
    if (choice == Choice::Edit) {
        m_selection.showChosenGroup(true);
        return Outcome::EditSelection;
    }
    return Outcome::Closed;
}

QString GroupChooser::askForSourceFile(const QString &group, const QString &missingSource)
{
    m_dialogs.warn(messages::sourceFileMissing(group));
    // The dialog starts in the folder of the missing file if that folder still exists, otherwise
    // in the data folder.
    const QString missingFolder = missingSource.isEmpty() ? QString() : folderOf(missingSource);
    const QString startFolder =
        !missingFolder.isEmpty() && QFileInfo(missingFolder).isDir() ? missingFolder : m_folders.dataFolder;
    const QString mask = m_selection.fileMask();
    const QString picked =
        m_fileDialog.openFile(startFolder, {{"All Files (*.*)", "*.*"}, {"Kepler Files (" + mask + ")", mask}});
    if (picked.isEmpty())
        return {};
    const QFileInfo info(picked);
    if (!info.isFile() || !info.isReadable()) {
        m_dialogs.warn(messages::sourceFileNotOpened());
        return {};
    }
    return picked;
}

bool GroupChooser::addGroup(const QString &typedName)
{
    const QString name = typedName.trimmed();
    if (!isValidGroupName(name)) {
        m_dialogs.warn(messages::invalidGroupName());
        return false;
    }
    if (!reloadNames())
        return false;
    // The duplicate test ignores case, so "iss" is refused when "ISS" is listed.
    if (m_names.contains(name, Qt::CaseInsensitive)) {
        m_dialogs.warn(messages::groupExists(name));
        return false;
    }
    // Only 12 groups are listed and have a source line: a 13th would be lost.
    if (m_names.size() >= kMaxGroups) {
        m_dialogs.warn(messages::tooManyGroups());
        return false;
    }
    try {
        // Read the source list first, so that a missing one changes no file.
        readSourceList(m_folders);
        // Order matters: the group file is made first, then the name is inserted, and its returned
        // position places the new source line. This keeps a name and its source line at the same
        // position.
        createGroupFromTemplate(m_folders, name);
        const int position = insertGroupName(m_folders, name);
        insertSourceLine(m_folders, position, kNewGroupSource);
    } catch (const platform::SettingsError &e) {
        m_dialogs.error(QString::fromStdString(e.what()));
        // Rereads even after a failure, because steps that already committed have changed the
        // files.
        reloadNames();
        return false;
    }
    return reloadNames();
}

bool GroupChooser::removeHighlighted()
{
    const QString group = highlightedName();
    if (group.isEmpty())
        return false;
    if (isStandardGroup(group)) {
        m_dialogs.warn(messages::standardNotRemovable());
        return false;
    }
    // Removing the group in use would leave the tracker storing into another group's source line.
    if (group == m_selection.acceptedGroup() || group == m_selection.group()) {
        m_dialogs.warn(messages::activeGroupNotRemovable());
        return false;
    }
    if (!m_dialogs.askYesNo(platform::DialogKind::Warning, messages::confirmRemoval()))
        return false;
    try {
        readSourceList(m_folders);
        // The name and the source line are both removed at m_highlighted, which keeps the two
        // lists aligned.
        removeGroupName(m_folders, m_highlighted);
        removeGroupFile(m_folders, group);
        removeSourceLine(m_folders, m_highlighted);
    } catch (const platform::SettingsError &e) {
        m_dialogs.error(QString::fromStdString(e.what()));
    }
    reloadNames();
    m_highlighted = 0;
    // Success is judged by whether the name is still listed after rereading, not by whether every
    // step completed.
    return !m_names.contains(group);
}

void GroupChooser::cancel()
{
    restore();
    close();
}

void GroupChooser::restore()
{
    // Switches back only when the group or source differs, so cancelling without a change rereads
    // nothing.
    if (m_selection.group() != m_previous.group || m_selection.sourceFile() != m_previous.sourceFile)
        m_selection.switchTo(m_previous.group, m_previous.sourceFile);
    m_highlighted = m_previous.position;
}

void GroupChooser::close()
{
    m_open = false;
    m_selection.setGroupDialogOpen(false);
}

} // namespace velkora::catalogue
