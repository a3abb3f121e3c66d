#pragma once
// The tracker's main window: shows the tracking state and forwards the user's
// commands to the core. It owns no tracking logic; it runs the tick, is the
// view each tick and moment is shown through, refreshes what it shows and
// shuts the program down. Its sizes, dialogs, companion windows and clock-mode
// controls are objects of their own.

#include "editions/Edition.h"
#include "tracker/Shutdown.h"
#include "trackerapp/TrackerApp.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class QLabel;
class QMenu;
class QTimer;

namespace velkora::map {
class MapDisplay;
class MapView;
}

namespace velkora::trackerapp {

class CatalogueRoute;
class ClockColumn;
class ClockModeControls;
class CompanionWindows;
class FrequencyPanelView;
class ListLinePanel;
class MainStatusBar;
class MainWindowSizing;
class RadioTuning;
class SetupDialogs;
class StationDialogs;
class SwitchPanel;

class MainWindow : public QMainWindow, public TrackerView {
    Q_OBJECT
public:
    MainWindow(TrackerApp &tracker, platform::DialogService &dialogs, tracker::ShutdownHooks shutdownHooks,
               QWidget *parent = nullptr);
    ~MainWindow() override;

    // Runs one tick of the core and shows its result.
    void tick();
    // Shows what start-up loaded: caption, status panels, letters; opens the
    // selection dialog when nothing is selected.
    void showSession();
    // The file dialog of start-up when the group's element file is missing.
    QString pickSourceFile();
    // Starts or stops the periodic tick.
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
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void refresh();
    void limitToScreen();
    // The station's place on the status bar and its element file mask.
    void showStation();
    QWidget *createTopRow();
    void createMap();
    void connectCatalogue(platform::DialogService &dialogs);
    void toggleTransmit();
    void shutDown(tracker::QuitPath path);
    void restartForConfiguration();

    // The menu bar, built from the edition's table (MainWindowMenus.cpp).
    void createMenus();
    template <typename Parent>
    void addMenuItem(Parent *parent, const editions::MenuItem &item);
    std::function<void()> commandHandler(editions::Command command);
    void addRotorHintsMenu(QMenu *menu);
    void addAuxiliaryMenu(QMenu *menu);

    TrackerApp &m_tracker;
    platform::DialogService &m_dialogs;
    tracker::TrackerSession &m_session;
    tracker::TrackingEngine &m_engine;
    tracker::ShutdownHooks m_shutdownHooks;
    ClockModeControls *m_clockModes;
    std::unique_ptr<map::MapDisplay> m_mapDisplay;
    map::MapView *m_mapView = nullptr;
    QLabel *m_satelliteLabel;
    SwitchPanel *m_switches = nullptr;
    FrequencyPanelView *m_frequencies = nullptr;
    ClockColumn *m_clock = nullptr;
    ListLinePanel *m_list;
    MainStatusBar *m_statusBar;
    QTimer *m_timer;         // the tick
    RadioTuning *m_tuning;
    QTimer *m_transmitTimer; // automatic return from TX to RX
    std::unique_ptr<CatalogueRoute> m_catalogue;
    MainWindowSizing *m_sizing = nullptr;
    CompanionWindows *m_companions = nullptr;
    SetupDialogs *m_setupDialogs = nullptr;
    std::unique_ptr<StationDialogs> m_stationDialogs;
    bool m_placedWithFrame = false;
};

} // namespace velkora::trackerapp
