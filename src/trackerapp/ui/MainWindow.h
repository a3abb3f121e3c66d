#pragma once
// The tracker's main window: shows the tracking state and forwards the user's
// commands to the engine. It owns no tracking logic; it is the view each of
// its ticks and moments is shown through.

#include "editions/Edition.h"
#include "tracker/Shutdown.h"
#include "trackerapp/TrackerApp.h"

#include <QMainWindow>

#include <array>
#include <memory>

class QDialog;
class QLabel;
class QMenu;
class QTimer;
class QToolButton;
class QWidget;

namespace velkora::radio {
class CatTuningDialog;
class CorrectionModeDialog;
}
namespace velkora::rotor {
class RotorControlDialog;
}
namespace velkora::preview {
class PreviewStartDialog;
}
namespace velkora::observer {
class SecondObserverWindow;
}
namespace velkora::countdown {
class CountdownWindow;
}
namespace velkora::setup {
class Options;
class ConfigurationChoice;
class OptionsDialog;
}
namespace velkora::map {
class MapDisplay;
class MapView;
}

namespace velkora::trackerapp {

class CatalogueRoute;
class FrequencyPanelView;
class MainStatusBar;
class RadioTuning;
class SwitchPanel;
class MeanAnomalyDialog;

class MainWindow : public QMainWindow, public TrackerView {
    Q_OBJECT
public:
    MainWindow(TrackerApp &tracker, platform::DialogService &dialogs, tracker::ShutdownHooks shutdownHooks,
               QWidget *parent = nullptr);
    ~MainWindow() override;

    // Runs one tick of the engine and shows its result.
    void tick();
    // Shows what start-up loaded: caption, status panels, letters; opens the
    // selection dialog when nothing is selected.
    void showSession();
    // The file dialog of start-up when the group's element file is missing.
    QString pickSourceFile();
    // Follows the engine's request to run or stop the periodic tick.
    void setTickRunning(bool running);
    // "&Quit": the orderly shutdown, then the program ends.
    void quit();

    // What a tick or a moment shows here.
    void composeMap(const tracker::TrackState &main) override;
    void composeMapWithoutMain() override;
    void drawMapOverlays() override;
    void openCountdown() override;
    void rebuildCountdown() override;
    void redrawCountdown() override;
    void showMessage(const QString &text) override;
    void beep() override;

protected:
    void moveEvent(QMoveEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void refresh();
    // The station's place on the status bar and its element file mask.
    void showStation();
    QWidget *createTopRow();
    QWidget *createListPanel();
    void createMap();
    void createMenus();
    template <typename Parent>
    void addMenuItem(Parent *parent, const editions::MenuItem &item);
    std::function<void()> commandHandler(editions::Command command);
    void addRotorHintsMenu(QMenu *menu);
    void addAuxiliaryMenu(QMenu *menu);
    template <typename Dialog, typename... Args>
    void openSetup(Args &&...args);
    void centre(QWidget *dialog);
    // W5 is taller at start-up than after a change of size.
    void applyWindowSize(bool atStartup);
    void connectCatalogue(platform::DialogService &dialogs);
    void openObserverSetup();
    void openOptions();
    void showInfo();
    void openConfigurations();
    void showObserver2();
    void placeObserver2();
    countdown::CountdownWindow *countdownWindow();
    setup::Options *createOptions();
    void enterPreview();
    void enterMeanAnomaly();
    void returnToRealTime();
    void settleLayout();
    void rescaleAfterDrag();
    void toggleTransmit();
    void shutDown(tracker::QuitPath path);

    TrackerApp &m_tracker;
    platform::DialogService &m_dialogs;
    tracker::TrackerSession &m_session;
    tracker::TrackingEngine &m_engine;
    tracker::ShutdownHooks m_shutdownHooks;
    std::unique_ptr<CatalogueRoute> m_catalogue;
    std::unique_ptr<map::MapDisplay> m_mapDisplay;
    MeanAnomalyDialog *m_maDialog;
    preview::PreviewStartDialog *m_previewDialog;
    observer::SecondObserverWindow *m_observer2Window = nullptr; // only where the edition has a second observer
    countdown::CountdownWindow *m_countdownWindow = nullptr; // made once start-up has read its settings
    std::unique_ptr<setup::Options> m_options;
    QDialog *m_optionsDialog = nullptr; // the tracker's Options or the edition's own
    std::unique_ptr<setup::ConfigurationChoice> m_configurations;
    QLabel *m_satelliteLabel;
    QLabel *m_clock;
    QLabel *m_illumination;
    SwitchPanel *m_switches = nullptr;
    FrequencyPanelView *m_frequencies = nullptr;
    QWidget *m_previewSpinner = nullptr;
    map::MapView *m_mapView = nullptr;
    std::array<QToolButton *, tracker::kLetters> m_letters{};
    QLabel *m_listHeader;
    QLabel *m_listLine;
    MainStatusBar *m_statusBar;
    radio::CatTuningDialog *m_catDialog = nullptr;
    radio::CorrectionModeDialog *m_modeDialog = nullptr;
    rotor::RotorControlDialog *m_rotorDialog = nullptr;
    QTimer *m_timer;          // the tick
    RadioTuning *m_tuning;
    QTimer *m_transmitTimer;  // automatic return from TX to RX
    QTimer *m_resizeTimer;    // watches a border drag until the user lets go
    int m_ticks = 0;          // free resizing starts after the third tick
    int m_lastStatusWidth = -1;
    QSize m_layoutContent;    // the window size's content area
    QSize m_layoutWindow;     // the fixed layout the free size is measured from
    QSize m_layoutMapFrame;
    bool m_rescaling = false;
};

} // namespace velkora::trackerapp
