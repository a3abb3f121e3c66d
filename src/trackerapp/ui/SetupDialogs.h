#pragma once
// The map window's setup dialogs: observer setup, options (the tracker's or
// the edition's own), configurations, radio and rotor setup, speech setup and
// the auxiliary files' editor. Each opens centred on the window; what a change
// in one means for the window is done here or signalled to it.

#include "trackerapp/TrackerApp.h"

#include <QObject>

#include <memory>

class QDialog;
class QWidget;

namespace velkora::map {
class MapDisplay;
}
namespace velkora::setup {
class ConfigurationChoice;
class Options;
}

namespace velkora::trackerapp {

class MainWindowSizing;

class SetupDialogs : public QObject {
    Q_OBJECT
public:
    // window: the map window, which is the view of what an option changes and the dialogs' parent.
    SetupDialogs(TrackerApp &tracker, platform::DialogService &dialogs, TrackerView &view, QWidget &window,
                 map::MapDisplay &mapDisplay, MainWindowSizing &sizing);
    ~SetupDialogs() override;

    void openObserverSetup();
    void openOptions();
    void openConfigurations();
    void openRadioSetup();
    void openRotorSetup();
    void openSpeechSetup();
    void openAuxiliaryFile(const QString &path);

signals:
    void changed();
    // The station moved: the window shows the new place.
    void stationMoved();
    // The automatic return from TX to RX was switched off.
    void autoTxStopOff();
    // Another configuration was chosen: the program shuts down for its restart.
    void restartRequested();

private:
    setup::Options *createOptions();
    template <typename Dialog, typename... Args>
    void openSetup(Args &&...args);

    TrackerApp &m_tracker;
    platform::DialogService &m_dialogs;
    TrackerView &m_view;
    QWidget &m_window;
    map::MapDisplay &m_mapDisplay;
    MainWindowSizing &m_sizing;
    std::unique_ptr<setup::Options> m_options;
    QDialog *m_optionsDialog = nullptr; // the tracker's Options or the edition's own
    std::unique_ptr<setup::ConfigurationChoice> m_configurations;
};

} // namespace velkora::trackerapp
