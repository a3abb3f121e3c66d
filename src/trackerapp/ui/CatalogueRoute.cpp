/*
 * Builds the catalogue windows over the tracker's session and ties their selection and group hooks
 * first to the tracker and then to the main window's hooks, so the window reacts only after the
 * tracker has taken the change. The two menu commands pause the tick and mark the selection as
 * coming from the menu. That mark goes to the tracker with each stored selection and is cleared
 * when the selection window closes. followSession brings the selection in line with the session's
 * mask and element file.
 */
#include "trackerapp/ui/CatalogueRoute.h"

#include "catalogue/ui/CatalogueWindows.h"
#include "tracker/ElementLoading.h"

#include <QFileDialog>

#include <utility>

namespace velkora::trackerapp {

CatalogueRoute::CatalogueRoute(TrackerApp &tracker, platform::DialogService &dialogs, CatalogueRouteHooks hooks,
                               QWidget *window)
    : m_tracker(tracker), m_session(tracker.session()), m_hooks(std::move(hooks)), m_window(window)
{
    // The windows read an element file through tracker::readElementFile with this route's session,
    // not through a reader of their own.
    m_windows = std::make_unique<catalogue::CatalogueWindows>(
        m_session.catalogueFolders(), m_session.elements,
        [this](const QString &path) { return tracker::readElementFile(m_session, path); }, dialogs, window);

    catalogue::SelectionHooks selection;
    selection.stored = [this](const QString &group, const QString &file,
                              const std::vector<catalogue::SelectedSatellite> &list) {
        m_tracker.applySelection(group, file, list, m_selectionFromMenu);
        m_hooks.selectionStored();
    };
    selection.mainSatelliteChosen = [this](const QString &name) {
        m_tracker.chooseMainSatellite(name);
        m_hooks.mainSatelliteChosen();
    };
    selection.closed = [this] {
        m_selectionFromMenu = false;
        m_hooks.selectionClosed();
    };
    m_windows->setSelectionHooks(selection);

    catalogue::GroupHooks groups;
    groups.activated = [this](const QString &group, const QString &file) {
        m_tracker.activateGroup(group, file);
        m_hooks.groupActivated();
    };
    m_windows->setGroupHooks(groups);
}

CatalogueRoute::~CatalogueRoute() = default;

QString CatalogueRoute::pickSourceFile()
{
    const QString mask = m_session.station.sourceMask;
    return QFileDialog::getOpenFileName(m_window, QString(), m_session.folders.dataFolder,
                                        "All files (*)" + QString(";;Kepler files (%1)").arg(mask));
}

void CatalogueRoute::openSatellites()
{
    m_hooks.setTickRunning(false);
    m_selectionFromMenu = true;
    m_windows->openSelection();
}

void CatalogueRoute::openElementFile()
{
    // An empty path means the dialog was cancelled, so the tick is not paused and the mark is not
    // set.
    const QString file = pickSourceFile();
    if (file.isEmpty())
        return;
    m_hooks.setTickRunning(false);
    m_selectionFromMenu = true;
    m_windows->selection().start(m_session.currentGroup, file);
    m_windows->openSelection();
}

void CatalogueRoute::followSession()
{
    m_windows->selection().setFileMask(m_session.station.sourceMask);
    // With no element file yet, only the mask is set and the selection is not told to follow
    // anything.
    if (!m_session.sourceFile.isEmpty())
        m_windows->selection().follow(m_session.currentGroup, m_session.sourceFile);
}

} // namespace velkora::trackerapp
