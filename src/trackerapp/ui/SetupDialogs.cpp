/*
 * Opens the map window's setup dialogs and carries out what their changes mean for the window.
 * Radio, rotor and auxiliary-file dialogs go through openSetup, which creates them, deletes them
 * on close and turns a SettingsError from their construction into a warning box. Observer setup
 * and configurations run with exec on the stack, while options and speech setup are created once
 * and reused. createOptions wires each option's effect to the tracker, the map display or the
 * sizing, and signals tell the window about the rest.
 */
#include "trackerapp/ui/SetupDialogs.h"

#include "editions/ui/IssOptionsDialog.h"
#include "map/MapDisplay.h"
#include "observer/ui/ObserverSetupDialog.h"
#include "platform/SettingsFile.h"
#include "radio/RadioSetup.h"
#include "radio/ui/AuxiliaryFileEditorDialog.h"
#include "radio/ui/RadioSetupDialog.h"
#include "rotor/ui/RotorSetupDialog.h"
#include "setup/ConfigurationChoice.h"
#include "setup/Options.h"
#include "setup/ui/ConfigurationDialog.h"
#include "setup/ui/OptionsDialog.h"
#include "speech/ui/SpeechSetupDialog.h"
#include "trackerapp/ui/CentredDialog.h"
#include "trackerapp/ui/MainWindowSizing.h"

#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QWidget>

namespace velkora::trackerapp {

SetupDialogs::SetupDialogs(TrackerApp &tracker, platform::DialogService &dialogs, TrackerView &view,
                           QWidget &window, map::MapDisplay &mapDisplay, MainWindowSizing &sizing)
    : QObject(&window), m_tracker(tracker), m_dialogs(dialogs), m_view(view), m_window(window),
      m_mapDisplay(mapDisplay), m_sizing(sizing)
{
}

SetupDialogs::~SetupDialogs() = default;

template <typename Dialog, typename... Args>
void SetupDialogs::openSetup(Args &&...args)
{
    try {
        // The constructor may throw SettingsError while reading a settings file; nothing is shown
        // then, and the catch reports the message instead.
        auto *dialog = new Dialog(std::forward<Args>(args)...);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        centreOn(m_window, *dialog);
        // open returns at once, so the dialog outlives this call; WA_DeleteOnClose frees it when
        // it closes.
        dialog->open();
    } catch (const platform::SettingsError &e) {
        QMessageBox::warning(&m_window, m_tracker.edition().caption, QString::fromStdString(e.what()));
    }
}

void SetupDialogs::openObserverSetup()
{
    tracker::TrackerSession &session = m_tracker.session();
    observer::ObserverSetupDialog dialog(session, m_dialogs, &m_window);
    centreOn(m_window, dialog);
    // A rejected dialog leaves the engine, the map and the window as they were.
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The station moved: compute, draw and label from the new place.
    m_tracker.engine().applySessionSettings();
    m_tracker.engine().resetTrackingMemory();
    m_mapDisplay.selectMapSet();
    m_mapDisplay.refresh();
    emit stationMoved();
}

setup::Options *SetupDialogs::createOptions()
{
    setup::OptionEffects effects;
    effects.localTime = [this](bool local) { m_tracker.setClockDisplay(local, m_view); };
    effects.groundTrack = [this](bool continuous) {
        m_mapDisplay.setGroundTrack(continuous ? map::GroundTrackMode::Continuous : map::GroundTrackMode::Off);
        m_mapDisplay.refresh();
    };
    // Any change of window size reapplies the layout from the session with atStartup false.
    effects.windowSize = [this](tracker::WindowSize) { m_sizing.apply(false); };
    effects.centring = [this](bool, bool) { m_mapDisplay.refresh(); };
    effects.orbitModel = [this](bool) { m_tracker.reloadElements(); };
    // Only a value below one second counts as switching the automatic stop off; other values
    // change nothing here.
    effects.autoTxStop = [this](int seconds) {
        if (seconds < 1)
            emit autoTxStopOff();
    };
    return new setup::Options(m_tracker.session(), m_dialogs, effects);
}

void SetupDialogs::openOptions()
{
    const editions::Edition &edition = m_tracker.edition();
    // Options and its dialog are made together on the first call and kept; the dialog class
    // depends on whether the edition has full options.
    if (!m_options) {
        m_options.reset(createOptions());
        // Centred the first time; afterwards it opens where the user left it.
        if (edition.features.fullOptions)
            m_optionsDialog = new setup::OptionsDialog(*m_options, &m_window);
        else
            m_optionsDialog =
                new editions::IssOptionsDialog(*m_options, edition, m_tracker.session().dotsPerInch, &m_window);
        centreOn(m_window, *m_optionsDialog);
    }
    // Read before every exec, so a move to another screen or a change in the radio setup shows in
    // the dialog.
    const QScreen *screen = m_window.screen();
    m_options->setScreen(screen->size().width(), screen->availableGeometry().size());
    m_options->setSecondRadio(edition.features.secondRadio && m_tracker.radio().radio2Controls().dtrPinChoiceEnabled);
    m_options->setLocalTimeEnabled(m_tracker.clockModes().clockZoneChangeable());
    // Only the edition's own dialog needs refreshing with the screen width.
    if (auto *shortOptions = dynamic_cast<editions::IssOptionsDialog *>(m_optionsDialog))
        shortOptions->refresh(screen->size().width());
    m_optionsDialog->exec();
    // changed is emitted however the dialog closed, accepted or not.
    emit changed();
}

void SetupDialogs::openConfigurations()
{
    // The configuration choice and its hooks are built once, while the dialog itself is made
    // afresh on each call.
    if (!m_configurations) {
        setup::ConfigurationHooks hooks;
        hooks.startProgram = [](const QString &program, const QString &folder) {
            return QProcess::startDetached(program, {}, folder);
        };
        hooks.quitForRestart = [this] { emit restartRequested(); };
        m_configurations =
            std::make_unique<setup::ConfigurationChoice>(m_tracker.session().folders, m_dialogs, hooks);
    }
    setup::ConfigurationDialog dialog(*m_configurations, &m_window);
    centreOn(m_window, dialog);
    dialog.exec();
}

void SetupDialogs::openRadioSetup()
{
    radio::RadioStation &radio = m_tracker.radio();
    openSetup<radio::RadioSetupDialog>(radio::RadioSetup(radio.config(), m_tracker.session(), &radio.radio2Controls()),
                                       m_tracker.session(), m_dialogs, &m_window);
}

void SetupDialogs::openRotorSetup()
{
    openSetup<rotor::RotorSetupDialog>(m_tracker.rotor(), m_tracker.session(), m_dialogs, &m_window);
}

void SetupDialogs::openSpeechSetup()
{
    // Found among the window's children rather than held in a member: the first call creates it
    // with the window as parent, and later calls show the same dialog.
    auto *dialog = m_window.findChild<speech::SpeechSetupDialog *>();
    if (!dialog) {
        // Centred the first time; afterwards it opens where the user left it.
        dialog = new speech::SpeechSetupDialog(m_tracker.talk(), &m_window);
        centreOn(m_window, *dialog);
    }
    // show and raise bring an already open dialog to the front instead of opening a second one.
    dialog->show();
    dialog->raise();
}

void SetupDialogs::openAuxiliaryFile(const QString &path)
{
    openSetup<radio::AuxiliaryFileEditorDialog>(path, &m_window);
}

} // namespace velkora::trackerapp
