// The menu bar of Morvane's window and what its items open.

#include "morvane/ui/MorvaneWindow.h"

#include "morvane/ui/MorvaneOptionsDialog.h"
#include "platform/SettingsFile.h"
#include "trackerapp/ui/CatalogueRoute.h"
#include "trackerapp/ui/SettingsFileMenus.h"
#include "trackerapp/ui/StationDialogs.h"

#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

namespace velkora::morvane {

// File is the only drop-down menu here. Satellites, CAT, Rotor, Mode, Options and Info are actions
// placed directly on the menu bar, and Programs is filled when it is shown.
void MorvaneWindow::createMenus()
{
    QMenu *file = menuBar()->addMenu("&File");
    file->addAction("O&pen", this, [this] { m_catalogue->openElementFile(); });
    QAction *satelliteModeOff = file->addAction("&Sat mode off", this, [this] {
        m_tracker.radio().satelliteModeOff();
        refresh();
    });
    satelliteModeOff->setObjectName("mnuSatModeOff");
    file->addAction("&Quit", this, &MorvaneWindow::quit);
    menuBar()->addAction("&Satellites", this, [this] { m_catalogue->openSatellites(); });
    menuBar()->addAction("&CAT", this, [this] { m_stationDialogs->openCat(); });
    menuBar()->addAction("&Rotor", this, [this] { m_stationDialogs->openRotor(); });
    menuBar()->addAction("&Mode", this, [this] { m_stationDialogs->openMode(); });
    menuBar()->addAction("&Options", this, &MorvaneWindow::openOptions);
    trackerapp::fillProgramsOnShow(menuBar()->addMenu("&Programs"), this, m_session);
    menuBar()->addAction("&Info", this, &MorvaneWindow::showInfo);
}

void MorvaneWindow::openOptions()
{
    // Each opening deletes the previous dialog (nothing on the first opening) and builds a new one
    // from the current switches and rotor settings.
    delete m_optionsDialog;
    m_optionsDialog = new MorvaneOptionsDialog(MorvaneOptions::of(m_session.switches, m_tracker.rotor().settings()), this);
    connect(m_optionsDialog, &MorvaneOptionsDialog::storeRequested, this, &MorvaneWindow::storeOptions);
    // open() shows the dialog window-modal and returns at once. storeOptions closes it through
    // accept.
    m_optionsDialog->open();
}

void MorvaneWindow::storeOptions(const MorvaneOptions &options)
{
    // A copy is taken because store overwrites m_session.switches. The copy decides below what
    // must change now.
    const tracker::StartSwitches before = m_session.switches;
    try {
        options.store(m_session.folders.dataFolder, m_session.edition->files.rotorOptions, m_session.switches);
    } catch (const platform::SettingsError &e) {
        m_dialogs.warn(QString::fromStdString(e.what()));
        return;
    }
    // The switches at start take effect at the next start; clock zone, orbit
    // model, pass times and rotor updates at once.
    if (before.localTime != options.localTime)
        m_tracker.setClockDisplay(options.localTime, *this);
    if (before.sgp8 != options.sgp8) {
        // A change of orbit model reloads the elements and resets the list.
        m_tracker.reloadElements();
        m_list.reset();
    }
    // The rotor takes the interval, change and rule directly; the mode goes through setUpdateMode.
    rotor::RotorSettings &rotor = m_tracker.rotor().settings();
    rotor.updateInterval = options.updateInterval;
    rotor.minimumChange = options.minimumChange;
    rotor.rule = options.azimuthRule;
    m_tracker.rotor().setUpdateMode(options.updateMode);
    // The dialog still exists here, since storeOptions runs from its own signal.
    m_optionsDialog->accept();
    refresh();
}

void MorvaneWindow::showInfo()
{
    QMessageBox::about(this, "Info", "Morvane\n\nSatellite tracking with a list of numbers in place of the map.\n"
                                     "Observer, CAT and rotor settings are the tracker Velkora's.");
}

} // namespace velkora::morvane
