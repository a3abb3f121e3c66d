// The menu bar of Morvane's window and what its items open.

#include "morvane/ui/MorvaneWindow.h"

#include "morvane/MorvanePrograms.h"
#include "platform/SettingsFile.h"
#include "platform/UserFolders.h"
#include "radio/ui/TMode.h"
#include "radio/ui/TSeiten.h"

#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>

namespace velkora::morvane {

void MorvaneWindow::createMenus()
{
    QMenu *file = menuBar()->addMenu("&File");
    file->addAction("O&pen", this, &MorvaneWindow::openElementFile);
    QAction *satelliteModeOff = file->addAction("&Sat mode off", this, [this] {
        m_tracker.radio().satelliteModeOff();
        refresh();
    });
    satelliteModeOff->setObjectName("mnuSatModeOff");
    file->addAction("&Quit", this, &MorvaneWindow::quit);
    menuBar()->addAction("&Satellites", this, &MorvaneWindow::openSatellites);
    menuBar()->addAction("&CAT", this, &MorvaneWindow::openCat);
    menuBar()->addAction("&Mode", this, &MorvaneWindow::openMode);
    QMenu *programs = menuBar()->addMenu("&Programs");
    // Filled each time it opens, so edits to the file show without a restart.
    connect(programs, &QMenu::aboutToShow, this, [this, programs] {
        programs->clear();
        try {
            for (const tracker::MenuEntry &entry : readMorvanePrograms(m_session.folders.dataFolder)) {
                const QString program = entry.path + platform::kProgramSuffix;
                const QString folder = m_session.folders.programFolder;
                programs->addAction(entry.caption, this,
                                    [program, folder] { QProcess::startDetached(program, {}, folder); });
            }
        } catch (const platform::SettingsError &e) {
            programs->addAction(QString::fromStdString(e.what()))->setEnabled(false);
        }
    });
    menuBar()->addAction("&Info", this, &MorvaneWindow::showInfo);
}

void MorvaneWindow::openCat()
{
    if (!m_catDialog) {
        radio::TSeiten::Hooks hooks;
        hooks.setTickInterval = [this](int ms) {
            m_engine.setTickInterval(ms);
            setTickRunning(m_engine.tickRunning());
        };
        hooks.resumeTick = [this] { setTickRunning(true); };
        m_catDialog = new radio::TSeiten(m_tracker.radio(), hooks, this);
    }
    m_catDialog->refresh();
    m_catDialog->show();
}

void MorvaneWindow::openMode()
{
    if (!m_modeDialog)
        m_modeDialog = new radio::TMode(m_tracker.radio(), this);
    m_modeDialog->refresh();
    m_modeDialog->show();
}

void MorvaneWindow::showInfo()
{
    QMessageBox::about(this, "Info", "Morvane\n\nSatellite tracking with a list of numbers in place of the map.\n"
                                     "Observer, CAT and rotor settings are the tracker Velkora's.");
}

} // namespace velkora::morvane
