/*
 * Keeps the selection dialog's state between the form and the files. useSourceFile() resolves an
 * element file and optionally loads it into the shared table, and rebuildSelection() filters the
 * group's stored list against what that file offers. The edit methods change m_selected only in
 * memory. accept() writes the source line and the group list file, reads the list back and
 * notifies the hooks, while cancel() returns to the accepted group and file. m_acceptedGroup and
 * m_acceptedSource change only through acceptGroup().
 */
#include "catalogue/SatelliteSelection.h"

#include "catalogue/CatalogueMessages.h"
#include "catalogue/ElementFiles.h"
#include "catalogue/GroupList.h"
#include "catalogue/SourceFiles.h"
#include "platform/SettingsFile.h"

#include <QFileInfo>

#include <algorithm>

namespace velkora::catalogue {

namespace {

// Element files are 8-bit text; the reader keeps their bytes.
std::string latin1(const QString &text)
{
    return text.toLatin1().toStdString();
}

} // namespace

SatelliteSelection::SatelliteSelection(CatalogueFolders folders, const orbit::ElementTable &table,
                                       ElementFileLoader loader, platform::DialogService &dialogs,
                                       SelectionHooks hooks)
    : m_folders(std::move(folders)), m_table(table), m_loader(std::move(loader)), m_dialogs(dialogs),
      m_hooks(std::move(hooks))
{
}

void SatelliteSelection::start(const QString &group, const QString &sourceFile)
{
    switchTo(group, sourceFile);
    acceptGroup();
}

void SatelliteSelection::follow(const QString &group, const QString &sourceFile)
{
    // The tracker has already loaded the table, so useSourceFile is told not to read, and the
    // presence of data comes from m_table.count().
    m_group = group;
    useSourceFile(sourceFile, false);
    acceptGroup();
}

void SatelliteSelection::switchTo(const QString &group, const QString &sourceFile)
{
    m_group = group;
    chooseSourceFile(sourceFile);
}

void SatelliteSelection::acceptGroup()
{
    m_acceptedGroup = m_group;
    m_acceptedSource = m_sourceFile;
}

QString SatelliteSelection::sourceFolder() const
{
    return m_sourceFile.isEmpty() ? QString() : folderOf(m_sourceFile);
}

QStringList SatelliteSelection::elementFiles() const
{
    return elementFilesIn(sourceFolder(), m_fileMask);
}

QString SatelliteSelection::resolveFile(const QString &file) const
{
    // A bare name from the file list is joined onto the folder of the current source file.
    // sourceFolder() is empty when no file is set, so the name is then used unchanged.
    if (file.isEmpty() || QFileInfo(file).isAbsolute())
        return file;
    return sourceFolder() + file;
}

void SatelliteSelection::chooseSourceFile(const QString &file)
{
    useSourceFile(file, true);
}

void SatelliteSelection::useSourceFile(const QString &file, bool read)
{
    m_sourceFile = resolveFile(file);
    m_highlighted = -1;
    if (m_sourceFile.isEmpty()) {
        // No element file yet: the stored selection stands as it is.
        m_hasData = false;
        m_noDataText.clear();
        m_selected = storedSelection();
        return;
    }
    // When not reading, the count of the table as it stands decides, and the table's problems are
    // not shown.
    m_hasData = (read ? m_loader(m_sourceFile) : m_table.count()) > 0;
    if (const QString problems = messages::elementFileProblems(QFileInfo(m_sourceFile).fileName(), m_table.problems());
        read && !problems.isEmpty())
        m_dialogs.warn(problems);
    // With no element sets the selection is emptied rather than filtered, and noDataText names the
    // file.
    if (!m_hasData) {
        m_noDataText = messages::noElementSets(QFileInfo(m_sourceFile).fileName());
        m_selected.clear();
        return;
    }
    m_noDataText.clear();
    rebuildSelection(storedSelection());
}

std::vector<SelectedSatellite> SatelliteSelection::storedSelection() const
{
    try {
        return readGroupSelection(m_folders, m_group);
    } catch (const platform::SettingsError &) {
        // A group without a list file has no satellites selected yet.
        return {};
    }
}

void SatelliteSelection::rebuildSelection(const std::vector<SelectedSatellite> &stored)
{
    m_selected.clear();
    const std::vector<std::string> &names = available();
    for (const SelectedSatellite &satellite : stored) {
        // Stored names are QStrings while the table holds 8-bit names, hence the Latin-1
        // conversion before comparing.
        const bool inFile = std::find(names.begin(), names.end(), latin1(satellite.name)) != names.end();
        // Entries absent from the file, repeats and anything beyond kMaxSelected are dropped,
        // while the stored order and show flags are kept.
        if (inFile && !contains(satellite.name) && static_cast<int>(m_selected.size()) < kMaxSelected)
            m_selected.push_back(satellite);
    }
}

QString SatelliteSelection::fileDateText() const
{
    return m_sourceFile.isEmpty() ? QString() : messages::fileDate(fileDateTimeText(m_sourceFile));
}

QString SatelliteSelection::pathText() const
{
    return messages::sourcePath(sourceFolder());
}

QString SatelliteSelection::chosenText() const
{
    return m_showChosen ? messages::chosenGroup(m_group) : QString();
}

const std::vector<std::string> &SatelliteSelection::available() const
{
    static const std::vector<std::string> none;
    // Without data a static empty vector is returned, so the returned reference stays valid either
    // way.
    return m_hasData ? m_table.availableSatellites() : none;
}

std::vector<int> SatelliteSelection::shown() const
{
    const std::vector<std::string> &names = available();
    std::vector<int> positions;
    positions.reserve(names.size());
    // Matching ignores case: the typed text is lowered once, and each name character is lowered in
    // sameLetter. Example: "iss" matches "ISS (ZARYA)", and "255" matches catalogue number 25544.
    // An empty text matches every non-empty name.
    const std::string wanted = m_narrowing.toLower().toLatin1().toStdString();
    const auto sameLetter = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == static_cast<unsigned char>(b);
    };
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string &name = names[i];
        const bool byName =
            std::search(name.begin(), name.end(), wanted.begin(), wanted.end(), sameLetter) != name.end();
        // Position i of available() is looked up as table entry i + 1.
        if (byName || std::to_string(m_table.at(static_cast<int>(i) + 1).catalogueNumber).starts_with(wanted))
            positions.push_back(static_cast<int>(i));
    }
    return positions;
}

QString SatelliteSelection::entryText(const SelectedSatellite &satellite)
{
    return (satellite.shown ? "* " : "  ") + satellite.name;
}

bool SatelliteSelection::contains(const QString &name) const
{
    return std::any_of(m_selected.begin(), m_selected.end(),
                       [&name](const SelectedSatellite &s) { return s.name == name; });
}

bool SatelliteSelection::add(int availableIndex)
{
    const std::vector<std::string> &names = available();
    if (availableIndex < 0 || availableIndex >= static_cast<int>(names.size()))
        return false;
    const QString name = QString::fromLatin1(names[static_cast<std::size_t>(availableIndex)]);
    if (contains(name))
        return false;
    // The limit is checked after the duplicate test, so picking an already selected satellite at
    // the limit gives no message.
    if (static_cast<int>(m_selected.size()) >= kMaxSelected) {
        m_dialogs.inform(messages::tooManySatellites());
        return false;
    }
    // New entries start with their show flag set.
    m_selected.push_back({name, true});
    return true;
}

void SatelliteSelection::highlight(int selectedIndex)
{
    m_highlighted = selectedIndex >= 0 && selectedIndex < static_cast<int>(m_selected.size()) ? selectedIndex : -1;
}

bool SatelliteSelection::entryActionsEnabled() const
{
    return m_highlighted >= 0;
}

void SatelliteSelection::remove(int selectedIndex)
{
    if (selectedIndex < 0 || selectedIndex >= static_cast<int>(m_selected.size()))
        return;
    m_selected.erase(m_selected.begin() + selectedIndex);
    // Indices after the removed entry shift down, so the highlight is dropped rather than left on
    // a different satellite.
    m_highlighted = -1;
}

void SatelliteSelection::toggleShown(int selectedIndex)
{
    if (selectedIndex < 0 || selectedIndex >= static_cast<int>(m_selected.size()))
        return;
    bool &shown = m_selected[static_cast<std::size_t>(selectedIndex)].shown;
    shown = !shown;
}

void SatelliteSelection::makeMainSatellite(int selectedIndex)
{
    if (selectedIndex < 0 || selectedIndex >= static_cast<int>(m_selected.size()))
        return;
    if (m_hooks.mainSatelliteChosen)
        m_hooks.mainSatelliteChosen(m_selected[static_cast<std::size_t>(selectedIndex)].name);
    // The main-satellite hook runs before close(), so it fires ahead of the closed hook.
    close();
}

bool SatelliteSelection::okEnabled() const
{
    return m_hasData && !m_selected.empty() && !m_groupDialogOpen;
}

bool SatelliteSelection::accept()
{
    if (!okEnabled())
        return false;
    try {
        // The group's position among the group names picks its line in the source list. A group
        // not found there gets no source line written.
        const int position = static_cast<int>(readGroupNames(m_folders).indexOf(m_group));
        if (position >= 0)
            storeSource(m_folders, position, m_sourceFile);
        writeGroupSelection(m_folders, m_group, m_selected);
        // Reading the file back makes m_selected match what was written before the hook receives
        // it.
        m_selected = readGroupSelection(m_folders, m_group);
    } catch (const platform::SettingsError &e) {
        m_dialogs.error(QString::fromStdString(e.what()));
        return false;
    }
    acceptGroup();
    if (m_hooks.stored)
        m_hooks.stored(m_group, m_sourceFile, m_selected);
    close();
    return true;
}

void SatelliteSelection::cancel()
{
    // The table must hold the accepted file again: the tracker's list refers to it.
    if (m_selected.empty() || m_group != m_acceptedGroup || m_sourceFile != m_acceptedSource)
        switchTo(m_acceptedGroup, m_acceptedSource);
    else
        rebuildSelection(storedSelection());
    close();
}

void SatelliteSelection::close()
{
    // close() clears the "Chosen" caption and the highlight but leaves the selection; accept() and
    // cancel() prepare that before calling it.
    m_showChosen = false;
    m_highlighted = -1;
    if (m_hooks.closed)
        m_hooks.closed();
}

} // namespace velkora::catalogue
