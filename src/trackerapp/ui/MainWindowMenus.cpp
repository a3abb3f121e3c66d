// The main window's menu bar and what its items open.

#include "trackerapp/ui/MainWindow.h"

#include "countdown/ui/CountdownWindow.h"
#include "platform/SettingsFile.h"
#include "platform/UserFolders.h"
#include "radio/RadioSetup.h"
#include "radio/ui/AuxiliaryFileEditorDialog.h"
#include "radio/ui/CorrectionModeDialog.h"
#include "radio/ui/RadioSetupDialog.h"
#include "radio/ui/CatTuningDialog.h"
#include "rotor/InterfaceTable.h"
#include "rotor/ui/RotorControlDialog.h"
#include "rotor/ui/RotorSetupDialog.h"
#include "speech/ui/SpeechSetupDialog.h"
#include "trackerapp/MenuFiles.h"
#include "trackerapp/ui/CatalogueRoute.h"
#include "trackerapp/ui/RadioTuning.h"
#include "trackerapp/ui/SettingsFileMenus.h"

#include <QDesktopServices>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QUrl>

namespace velkora::trackerapp {

namespace {

void openDocument(const QString &path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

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
        QMessageBox::warning(this, m_tracker.edition().caption, QString::fromStdString(e.what()));
    }
}

// The edition's menus, built from its table; what an item opens is below.
void MainWindow::createMenus()
{
    for (const editions::MenuItem &item : m_tracker.edition().menus)
        addMenuItem(menuBar(), item);
}

template <typename Parent>
void MainWindow::addMenuItem(Parent *parent, const editions::MenuItem &item)
{
    using editions::Command;
    switch (item.command) {
    case Command::Submenu: {
        QMenu *menu = parent->addMenu(item.caption);
        for (const editions::MenuItem &entry : item.items)
            addMenuItem(menu, entry);
        return;
    }
    case Command::Programs: fillProgramsOnShow(parent->addMenu(item.caption), this, m_session); return;
    case Command::RotorHints: addRotorHintsMenu(parent->addMenu(item.caption)); return;
    case Command::AuxiliaryFiles: addAuxiliaryMenu(parent->addMenu(item.caption)); return;
    default: break;
    }
    QAction *action = parent->addAction(item.caption);
    connect(action, &QAction::triggered, this, commandHandler(item.command));
    // Enabled by showSession once the radio files are read.
    if (item.command == Command::SatelliteModeOff)
        action->setObjectName("mnuSatModeOff");
}

std::function<void()> MainWindow::commandHandler(editions::Command command)
{
    using editions::Command;
    const QString documents = platform::deliveredDataFolder();
    const auto document = [documents](const QString &name) {
        return [path = documents + "/" + name] { openDocument(path); };
    };
    switch (command) {
    case Command::OpenElementFile: return [this] { m_catalogue->openElementFile(); };
    case Command::SatelliteModeOff:
        return [this] {
            m_tracker.radio().satelliteModeOff();
            refresh();
        };
    case Command::Quit: return [this] { quit(); };
    case Command::RealTime: return [this] { returnToRealTime(); };
    case Command::Preview: return [this] { enterPreview(); };
    case Command::MeanAnomaly: return [this] { enterMeanAnomaly(); };
    case Command::Satellites: return [this] { m_catalogue->openSatellites(); };
    case Command::Cat:
        return [this] {
            if (!m_catDialog) {
                m_catDialog = new radio::CatTuningDialog(m_tracker.radio(), m_tuning->catDialogHooks(), this);
                centre(m_catDialog);
            }
            m_catDialog->refresh();
            m_catDialog->show();
        };
    case Command::Rotor:
        return [this] {
            if (!m_rotorDialog) {
                m_rotorDialog = new rotor::RotorControlDialog(m_tracker.rotor(), m_session.folders.dataFolder, m_dialogs,
                                                     m_tracker.edition().rotorDialog, this);
                centre(m_rotorDialog);
            }
            m_rotorDialog->open();
        };
    case Command::Mode:
        return [this] {
            if (!m_modeDialog)
                m_modeDialog = new radio::CorrectionModeDialog(m_tracker.radio(), this);
            m_modeDialog->refresh();
            centre(m_modeDialog);
            m_modeDialog->show();
        };
    case Command::ObserverSetup: return [this] { openObserverSetup(); };
    case Command::RotorSetup:
        return [this] { openSetup<rotor::RotorSetupDialog>(m_tracker.rotor(), m_session, m_dialogs, this); };
    case Command::RadioSetup:
        return [this] {
            radio::RadioStation &radio = m_tracker.radio();
            openSetup<radio::RadioSetupDialog>(radio::RadioSetup(radio.config(), m_session, &radio.radio2Controls()),
                                           m_session, m_dialogs, this);
        };
    case Command::Options: return [this] { openOptions(); };
    case Command::SpeechSetup:
        return [this] {
            auto *dialog = findChild<speech::SpeechSetupDialog *>();
            if (!dialog) {
                // Centred the first time; afterwards it opens where the user left it.
                dialog = new speech::SpeechSetupDialog(m_tracker.talk(), this);
                centre(dialog);
            }
            dialog->show();
            dialog->raise();
        };
    case Command::Configurations: return [this] { openConfigurations(); };
    case Command::Observer2: return [this] { showObserver2(); };
    case Command::Countdown: return [this] { countdownWindow()->openCountdown(); };
    case Command::Info: return [this] { showInfo(); };
    case Command::EditionHelp: return document(m_tracker.edition().files.helpText);
    case Command::Readme: return document("Readme.txt");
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
    return {};
}

void MainWindow::showInfo()
{
    m_dialogs.inform(m_tracker.edition().caption.trimmed() + "\nSatellite tracking for radio amateurs.");
}

void MainWindow::addRotorHintsMenu(QMenu *menu)
{
    fillOnShow(menu, this, [this](QMenu *hints) {
        for (const rotor::RotorInterface &entry :
             rotor::hintEntries(rotor::readInterfaceTable(m_session.folders.dataFolder))) {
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
                if (m_session.advancedOptions.builtInEditor && edition.features.auxiliaryFileEditor)
                    openSetup<radio::AuxiliaryFileEditorDialog>(entry.path, this);
                else
                    openDocument(entry.path);
            });
        }
    });
}

} // namespace velkora::trackerapp
