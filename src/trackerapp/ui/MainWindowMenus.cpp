// The main window's menu bar and what its items open.

#include "trackerapp/ui/MainWindow.h"

#include "countdown/ui/TCountDown.h"
#include "platform/SettingsFile.h"
#include "platform/UserFolders.h"
#include "radio/RadioSetup.h"
#include "radio/ui/TModAux.h"
#include "radio/ui/TMode.h"
#include "radio/ui/TSatSetupRad.h"
#include "radio/ui/TSeiten.h"
#include "rotor/InterfaceTable.h"
#include "rotor/ui/THinweise.h"
#include "rotor/ui/TSatSetupRot.h"
#include "speech/ui/TTalk.h"
#include "trackerapp/MenuFiles.h"

#include <QDesktopServices>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QUrl>

namespace velkora::tracker {

namespace {

void openDocument(const QString &path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

// A menu whose entries come from a settings file is filled each time it opens,
// so edits to the file show without a restart; a bad file shows its message.
template <typename Fill>
void fillOnShow(QMenu *menu, QObject *owner, Fill fill)
{
    QObject::connect(menu, &QMenu::aboutToShow, owner, [menu, fill] {
        menu->clear();
        try {
            fill(menu);
        } catch (const platform::SettingsError &e) {
            menu->addAction(QString::fromStdString(e.what()))->setEnabled(false);
        }
    });
}

struct RadioHint {
    const char *caption;
    const char *path;
};
constexpr RadioHint kRadioHints[] = {{"Yaesu users", "Yaesu/Readme(Yaesu).txt"},
                                     {"ICOM users", "Icom/Readme(Icom).txt"},
                                     {"Kenwood users", "Kenwood/Readme(Kenw).txt"}};

} // namespace

template <typename Dialog, typename... Args>
void MainWindow::openSetup(Args &&...args)
{
    try {
        auto *dialog = new Dialog(std::forward<Args>(args)...);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        centre(dialog);
        dialog->open();
    } catch (const platform::SettingsError &e) {
        QMessageBox::warning(this, " Velkora", QString::fromStdString(e.what()));
    }
}

void MainWindow::createMenus()
{
    QMenu *file = menuBar()->addMenu("&File");
    file->addAction("O&pen", this, &MainWindow::openElementFile);
    QAction *satelliteModeOff = file->addAction("&Sat mode off", this, [this] {
        m_tracker.radio().satelliteModeOff();
        refresh();
    });
    satelliteModeOff->setObjectName("mnuSatModeOff"); // enabled by showSession once the radio files are read
    file->addAction("&Quit", this, &MainWindow::quit);
    QMenu *tracking = menuBar()->addMenu("&Tracking");
    tracking->addAction("&Real Time", this, &MainWindow::returnToRealTime);
    tracking->addAction("&Preview", this, &MainWindow::enterPreview);
    tracking->addAction("&MA", this, &MainWindow::enterMa);
    menuBar()->addAction("&Satellites", this, &MainWindow::openSatellites);
    menuBar()->addAction("&CAT", this, [this] {
        if (!m_catDialog) {
            radio::TSeiten::Hooks hooks;
            hooks.setTickInterval = [this](int ms) {
                m_engine.setTickInterval(ms);
                setTickRunning(m_engine.tickRunning());
            };
            hooks.resumeTick = [this] {
                if (m_engine.clock().mode == ClockMode::RealTime)
                    setTickRunning(true);
            };
            m_catDialog = new radio::TSeiten(m_tracker.radio(), hooks, this);
            centre(m_catDialog);
        }
        m_catDialog->refresh();
        m_catDialog->show();
    });
    menuBar()->addAction("&Rotor", this, [this] {
        if (!m_rotorDialog) {
            m_rotorDialog = new rotor::THinweise(m_tracker.rotor(), m_session.folders.dataFolder, m_dialogs, this);
            centre(m_rotorDialog);
        }
        m_rotorDialog->open();
    });
    menuBar()->addAction("&Mode", this, [this] {
        if (!m_modeDialog)
            m_modeDialog = new radio::TMode(m_tracker.radio(), this);
        m_modeDialog->refresh();
        centre(m_modeDialog);
        m_modeDialog->show();
    });
    QMenu *setup = menuBar()->addMenu("S&etup");
    setup->addAction("&Observer", this, &MainWindow::openObserverSetup);
    setup->addAction("&Rotor Setup", this, [this] {
        openSetup<rotor::TSatSetupRot>(m_tracker.rotor(), m_session, m_dialogs, this);
    });
    setup->addAction("R&adio Setup", this, [this] {
        radio::RadioStation &radio = m_tracker.radio();
        openSetup<radio::TSatSetupRad>(radio::RadioSetup(radio.config(), m_session, &radio.radio2Controls()),
                                       m_session, m_dialogs, this);
    });
    setup->addAction("O&ptions", this, &MainWindow::openOptions);
    setup->addAction("Speech Setup", this, [this] {
        auto *dialog = findChild<speech::TTalk *>();
        if (!dialog) {
            // Centred the first time; afterwards it opens where the user left it.
            dialog = new speech::TTalk(m_tracker.talk(), this);
            centre(dialog);
        }
        dialog->show();
        dialog->raise();
    });
    setup->addAction("Configuration", this, &MainWindow::openConfigurations);
    addProgramMenu(menuBar()->addMenu("&Programs"));
    QMenu *accessories = menuBar()->addMenu("Acc&y");
    accessories->addAction("Observer 2", this, &MainWindow::showObserver2);
    accessories->addAction("Count Down", this, [this] { countdownWindow()->openCountdown(); });
    addHelpMenu();
}

void MainWindow::addProgramMenu(QMenu *menu)
{
    fillOnShow(menu, this, [this](QMenu *programs) {
        for (const MenuEntry &entry : readProgramEntries(m_session.folders.dataFolder)) {
            const QString program = entry.path + platform::kProgramSuffix;
            const QString folder = m_session.folders.programFolder;
            programs->addAction(entry.caption, this, [program, folder] { QProcess::startDetached(program, {}, folder); });
        }
    });
}

void MainWindow::addAuxiliaryMenu(QMenu *menu)
{
    fillOnShow(menu, this, [this](QMenu *files) {
        const TrackerFolders &folders = m_session.folders;
        for (const MenuEntry &entry : readAuxiliaryFiles(folders.dataFolder, folders.settingsRoot)) {
            files->addAction(entry.caption, this, [this, entry] {
                if (m_session.divOptions.builtInEditor)
                    openSetup<radio::TModAux>(entry.path, this);
                else
                    openDocument(entry.path);
            });
        }
    });
}

void MainWindow::addHelpMenu()
{
    const QString documents = platform::deliveredDataFolder();
    QMenu *help = menuBar()->addMenu("&?");
    help->addAction("Readme", this, [documents] { openDocument(documents + "/Readme.txt"); });
    help->addAction("Manual", this, [documents] { openDocument(manualPath(documents)); });
    help->addAction("FAQs", this, [documents] { openDocument(documents + "/FAQ.htm"); });
    QMenu *rotorHints = help->addMenu("Hints [Rotor]");
    fillOnShow(rotorHints, this, [this](QMenu *menu) {
        for (const rotor::RotorInterface &entry :
             rotor::hintEntries(rotor::readInterfaceTable(m_session.folders.dataFolder))) {
            const QString readme = rotor::readmePath(entry, m_session.folders.programFolder);
            menu->addAction(entry.name, this, [readme] { openDocument(readme); });
        }
    });
    QMenu *radioHints = help->addMenu("Hints [Radio]");
    for (const RadioHint &hint : kRadioHints) {
        const QString path = documents + "/" + hint.path;
        radioHints->addAction(hint.caption, this, [path] { openDocument(path); });
    }
    addAuxiliaryMenu(help->addMenu("Auxiliary Files"));
    help->addAction("What's New", this, [documents] { openDocument(documents + "/What's New.txt"); });
}

} // namespace velkora::tracker
