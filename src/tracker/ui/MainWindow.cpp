/*
 * A main window showing a clock line, the element file's name and the satellites available in the
 * session's element table, with a quit path that stores the window position and runs the shutdown
 * hooks.
 */
#include "tracker/ui/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

namespace velkora::tracker {

MainWindow::MainWindow(TrackerSession &session, ShutdownHooks shutdownHooks, QWidget *parent)
    : QMainWindow(parent), m_session(session), m_shutdownHooks(std::move(shutdownHooks)),
      m_clock(new QLabel(this)), m_source(new QLabel(this)), m_satellites(new QListWidget(this)),
      m_timer(new QTimer(this))
{
    setWindowTitle("Velkora");
    QMenu *file = menuBar()->addMenu("&File");
    file->addAction("&Quit", this, &MainWindow::quit);

    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    m_clock->setFont(fixed);
    m_satellites->setFont(fixed);

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->addWidget(m_clock);
    layout->addWidget(m_source);
    layout->addWidget(m_satellites);
    setCentralWidget(central);
    resize(640, 480);
    // The stored position is applied here and written back into the session at shutdown.
    move(m_session.windowPosition.left, m_session.windowPosition.top);

    // The timer is only connected here; it ticks once startTimer is called.
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &MainWindow::tick);
}

void MainWindow::showSession()
{
    setWindowTitle(m_session.currentGroup.isEmpty() ? QString("Velkora") : m_session.windowTitle());
    m_source->setText(m_session.sourceFile.isEmpty() ? QString("No element file")
                                                     : QFileInfo(m_session.sourceFile).fileName());
    m_satellites->clear();
    for (const std::string &name : m_session.elements.availableSatellites())
        m_satellites->addItem(QString::fromLatin1(name.c_str()));
    statusBar()->showMessage(QString("%1 element sets   %2%3")
                                 .arg(m_session.elements.count())
                                 .arg(m_session.folders.configuration.romanNumeral())
                                 .arg(m_session.secondInstance ? "  second instance" : ""));
    // Fills the clock line at once instead of waiting up to a second for the first timer tick.
    tick();
}

void MainWindow::startTimer()
{
    m_timer->start();
}

void MainWindow::tick()
{
    // This clock follows the session's local-time switch and the system time directly, not the
    // tracking engine's clock.
    const bool local = m_session.switches.localTime;
    const QDateTime now = local ? QDateTime::currentDateTime() : QDateTime::currentDateTimeUtc();
    m_clock->setText(now.toString("dd.MM.yyyy  hh:mm:ss") + (local ? "  Local" : "  UTC"));
}

void MainWindow::quit()
{
    shutDown(QuitPath::QuitMenu);
    qApp->quit();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    shutDown(QuitPath::WindowClose);
    event->accept();
}

void MainWindow::shutDown(QuitPath path)
{
    // Returns while the session is shutting down or has ended, so a close that follows the quit
    // menu does not stop, store and shut down again.
    if (m_session.state == SessionState::ShuttingDown || m_session.state == SessionState::Ended)
        return;
    m_timer->stop();
    // The position is taken before the hooks run so they see the window where the user left it.
    m_session.windowPosition.top = y();
    m_session.windowPosition.left = x();
    runShutdown(m_session, path, false, m_shutdownHooks);
}

} // namespace velkora::tracker
