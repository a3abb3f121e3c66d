#pragma once
// The tracker's main window (TAusgabe): shows the session's state and forwards
// the user's commands. It owns no tracking logic.

#include "tracker/Shutdown.h"
#include "tracker/TrackerSession.h"

#include <QMainWindow>

class QLabel;
class QListWidget;
class QTimer;

namespace velkora::tracker {

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(TrackerSession &session, ShutdownHooks shutdownHooks, QWidget *parent = nullptr);

    // One tracking tick: refreshes what the window shows.
    void tick();
    // Shows the session after start-up: caption, element file, satellites.
    void showSession();
    void startTimer();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void quit();
    void shutDown(QuitPath path);

    TrackerSession &m_session;
    ShutdownHooks m_shutdownHooks;
    QLabel *m_clock;
    QLabel *m_source;
    QListWidget *m_satellites;
    QTimer *m_timer;
};

} // namespace velkora::tracker
