#pragma once
// The tracker's main window (TAusgabe): shows the tracking state and forwards
// the user's commands to the engine. It owns no tracking logic.

#include "tracker/Shutdown.h"
#include "trackerapp/TrackerApp.h"

#include <QMainWindow>

#include <array>
#include <memory>
#include <vector>

class QHBoxLayout;
class QLabel;
class QTimer;
class QToolButton;

namespace velkora::catalogue {
class CatalogueWindows;
}
namespace velkora::radio {
class TSeiten;
class TMode;
}
namespace velkora::rotor {
class THinweise;
}
namespace velkora::map {
class MapDisplay;
class MapView;
enum class MapSwitch;
}

namespace velkora::tracker {

class TMAInp;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(TrackerApp &tracker, platform::DialogService &dialogs, ShutdownHooks shutdownHooks,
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

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void refresh();
    void createMenus();
    void createMap(QHBoxLayout *switches);
    void createStationSwitches(QHBoxLayout *top);
    template <typename Dialog, typename... Args>
    void openSetup(Args &&...args);
    void applyWindowSize();
    void connectCatalogue();
    void openSatellites();
    void openElementFile();
    void enterMa();
    void returnToRealTime();
    void quit();
    void shutDown(QuitPath path);

    TrackerApp &m_tracker;
    platform::DialogService &m_dialogs;
    TrackerSession &m_session;
    TrackingEngine &m_engine;
    ShutdownHooks m_shutdownHooks;
    std::unique_ptr<catalogue::CatalogueWindows> m_catalogue;
    TMAInp *m_maDialog;
    bool m_selectionFromMenu = false;
    QLabel *m_clock;
    QLabel *m_satelliteLabel;
    std::array<QToolButton *, kLetters> m_letters{};
    std::unique_ptr<map::MapDisplay> m_mapDisplay;
    map::MapView *m_mapView = nullptr;
    QLabel *m_illumination;
    QToolButton *m_rotorSwitch;
    QToolButton *m_catSwitch;
    QLabel *m_frequencyLines;
    radio::TSeiten *m_catDialog = nullptr;
    radio::TMode *m_modeDialog = nullptr;
    rotor::THinweise *m_rotorDialog = nullptr;
    std::vector<std::pair<map::MapSwitch, QToolButton *>> m_mapSwitches;
    QLabel *m_listHeader;
    QLabel *m_listLine;
    QLabel *m_configurationPanel;
    QLabel *m_elementsPanel;
    QTimer *m_timer;
};

} // namespace velkora::tracker
