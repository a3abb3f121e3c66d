// The main window's menu bar and what its items open.

#include "trackerapp/ui/MainWindow.h"

#include "platform/UserFolders.h"
#include "rotor/InterfaceTable.h"
#include "trackerapp/MenuFiles.h"
#include "trackerapp/ui/CatalogueRoute.h"
#include "trackerapp/ui/ClockModeControls.h"
#include "trackerapp/ui/CompanionWindows.h"
#include "trackerapp/ui/SettingsFileMenus.h"
#include "trackerapp/ui/SetupDialogs.h"
#include "trackerapp/ui/StationDialogs.h"

#include <QDesktopServices>
#include <QMenu>
#include <QMenuBar>
#include <QUrl>

namespace velkora::trackerapp {

namespace {

// Opens the file in the desktop's default application for its type; the result of openUrl is not
// checked.
void openDocument(const QString &path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace

// The edition's menus, built from its table; what an item opens is below.
void MainWindow::createMenus()
{
    // Each top-level table entry goes on the menu bar, and submenus nest below it.
    for (const editions::MenuItem &item : m_tracker.edition().menus)
        addMenuItem(menuBar(), item);
}

// A template so that both QMenuBar and QMenu can be the parent; both offer addMenu and addAction
// with a caption.
template <typename Parent>
void MainWindow::addMenuItem(Parent *parent, const editions::MenuItem &item)
{
    using editions::Command;
    switch (item.command) {
    // A submenu recurses into its own items, so the nesting follows the table's depth.
    case Command::Submenu: {
        QMenu *menu = parent->addMenu(item.caption);
        for (const editions::MenuItem &entry : item.items)
            addMenuItem(menu, entry);
        return;
    }
    // These three kinds get a menu whose entries are produced by the helper it is handed, not by
    // commandHandler.
    case Command::Programs: fillProgramsOnShow(parent->addMenu(item.caption), this, m_session); return;
    case Command::RotorHints: addRotorHintsMenu(parent->addMenu(item.caption)); return;
    case Command::AuxiliaryFiles: addAuxiliaryMenu(parent->addMenu(item.caption)); return;
    default: break;
    }
    // Any other command becomes a plain action whose handler comes from commandHandler.
    QAction *action = parent->addAction(item.caption);
    connect(action, &QAction::triggered, this, commandHandler(item.command));
    // Enabled by showSession once the radio files are read.
    if (item.command == Command::SatelliteModeOff)
        action->setObjectName("mnuSatModeOff");
}

std::function<void()> MainWindow::commandHandler(editions::Command command)
{
    using editions::Command;
    // The folder is read once when the handler is built; each document handler keeps its own full
    // path by value.
    const QString documents = platform::deliveredDataFolder();
    // For a file name, this builds a handler that opens it under the delivered-data folder;
    // "Readme.txt" becomes the folder plus "/Readme.txt".
    const auto document = [documents](const QString &name) {
        return [path = documents + "/" + name] { openDocument(path); };
    };
    switch (command) {
    case Command::OpenElementFile: return [this] { m_catalogue->openElementFile(); };
    case Command::UpdateFrequencyData: return [this] { m_stationDialogs->openFrequencyImport(); };
    case Command::SatelliteModeOff:
        return [this] {
            m_tracker.radio().satelliteModeOff();
            refresh();
        };
    case Command::Quit: return [this] { quit(); };
    case Command::RealTime: return [this] { m_clockModes->returnToRealTime(); };
    case Command::Preview: return [this] { m_clockModes->enterPreview(); };
    case Command::MeanAnomaly: return [this] { m_clockModes->enterMeanAnomaly(); };
    case Command::Satellites: return [this] { m_catalogue->openSatellites(); };
    case Command::Cat: return [this] { m_stationDialogs->openCat(); };
    case Command::Rotor: return [this] { m_stationDialogs->openRotor(); };
    case Command::Mode: return [this] { m_stationDialogs->openMode(); };
    case Command::ObserverSetup: return [this] { m_setupDialogs->openObserverSetup(); };
    case Command::RotorSetup: return [this] { m_setupDialogs->openRotorSetup(); };
    case Command::RadioSetup: return [this] { m_setupDialogs->openRadioSetup(); };
    case Command::Options: return [this] { m_setupDialogs->openOptions(); };
    case Command::SpeechSetup: return [this] { m_setupDialogs->openSpeechSetup(); };
    case Command::Configurations: return [this] { m_setupDialogs->openConfigurations(); };
    case Command::Observer2: return [this] { m_companions->showObserver2(); };
    case Command::Countdown: return [this] { m_companions->openCountdown(); };
    case Command::Info:
        return [this] {
            m_dialogs.inform(m_tracker.edition().caption.trimmed() + "\nSatellite tracking for radio amateurs.");
        };
    // The help file's name comes from the edition's file table.
    case Command::EditionHelp: return document(m_tracker.edition().files.helpText);
    case Command::Readme: return document("Readme.txt");
    // The manual's path is worked out by manualPath on each click, not when the menu is built.
    case Command::Manual: return [documents] { openDocument(manualPath(documents)); };
    case Command::Faqs: return document("FAQ.htm");
    case Command::YaesuHints: return document("Yaesu/Readme(Yaesu).txt");
    case Command::IcomHints: return document("Icom/Readme(Icom).txt");
    case Command::KenwoodHints: return document("Kenwood/Readme(Kenw).txt");
    case Command::WhatsNew: return document("What's New.txt");
    case Command::Submenu:
    case Command::Programs:
    case Command::RotorHints:
    case Command::AuxiliaryFiles: break;
    }
    // The menu kinds get an empty function; addMenuItem returns before it would ask for one.
    return {};
}

void MainWindow::addRotorHintsMenu(QMenu *menu)
{
    fillOnShow(menu, this, [this](QMenu *hints) {
        // Each time the filler runs, the interface table is read again from the data folder, so
        // the entries follow the file as it is then.
        for (const rotor::RotorInterface &entry :
             rotor::hintEntries(rotor::readInterfaceTable(m_session.folders.dataFolder))) {
            // Each readme path is resolved against the program folder and kept by the action it
            // belongs to.
            const QString readme = rotor::readmePath(entry, m_session.folders.programFolder);
            hints->addAction(entry.name, this, [readme] { openDocument(readme); });
        }
    });
}

void MainWindow::addAuxiliaryMenu(QMenu *menu)
{
    fillOnShow(menu, this, [this](QMenu *files) {
        const tracker::TrackerFolders &folders = m_session.folders;
        const editions::Edition &edition = m_tracker.edition();
        for (const MenuEntry &entry :
             readAuxiliaryFiles(folders.dataFolder, folders.settingsRoot, edition.auxiliaryFileEntries)) {
            files->addAction(entry.caption, this, [this, entry, &edition] {
                // Decided on each click: the built-in editor opens only when both the advanced
                // option and the edition's feature allow it; otherwise the desktop application
                // opens the file.
                if (m_session.advancedOptions.builtInEditor && edition.features.auxiliaryFileEditor)
                    m_setupDialogs->openAuxiliaryFile(entry.path);
                else
                    openDocument(entry.path);
            });
        }
    });
}

} // namespace velkora::trackerapp
