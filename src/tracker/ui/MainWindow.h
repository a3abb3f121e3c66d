#pragma once
// The tracker's main window (TAusgabe): shows the tracking state and forwards
// the user's commands to the engine. It owns no tracking logic.

#include "tracker/Shutdown.h"
#include "tracker/TrackingEngine.h"

#include <QMainWindow>

#include <array>

class QLabel;
class QTimer;
class QToolButton;

namespace velkora::tracker {

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(TrackerSession &session, TrackingEngine &engine, ShutdownHooks shutdownHooks,
               QWidget *parent = nullptr);

    // Runs one tick of the engine and shows its result.
    void tick();
    // Shows what start-up loaded: caption, status panels, letters.
    void showSession();
    // Follows the engine's request to run or stop the periodic tick.
    void setTickRunning(bool running);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void refresh();
    void quit();
    void shutDown(QuitPath path);

    TrackerSession &m_session;
    TrackingEngine &m_engine;
    ShutdownHooks m_shutdownHooks;
    QLabel *m_clock;
    QLabel *m_satelliteLabel;
    std::array<QToolButton *, kLetters> m_letters{};
    QLabel *m_map;
    QLabel *m_listHeader;
    QLabel *m_listLine;
    QLabel *m_configurationPanel;
    QLabel *m_elementsPanel;
    QTimer *m_timer;
};

} // namespace velkora::tracker
