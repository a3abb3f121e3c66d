/*
 * Assembles the main window from a satellite label, a top row (switches, preview spinner,
 * frequency panel, clock), the map, the list line and the status bar, and connects their signals
 * to refresh and to the core. A QTimer calls tick, which runs the core with this window as its
 * TrackerView; refresh then copies the engine's view and the radio panel into every widget.
 * Construction order matters: the screen limit is set before any size is worked out, and the map
 * display exists before the switch panel that is given it. The sizing object comes after the
 * widgets it is handed, and the companion windows before the catalogue hooks that call them.
 * Shutdown is skipped when the session state shows it has already begun or ended.
 */
#include "trackerapp/ui/MainWindow.h"

#include "catalogue/ui/CatalogueWindows.h"
#include "map/MapDisplay.h"
#include "map/WindowSizes.h"
#include "map/ui/MapView.h"
#include "platform/UserFolders.h"
#include "platform/ui/PlaceOnScreen.h"
#include "tracker/ListLine.h"
#include "trackerapp/ui/CatalogueRoute.h"
#include "trackerapp/ui/ClockColumn.h"
#include "trackerapp/ui/ClockModeControls.h"
#include "trackerapp/ui/CompanionWindows.h"
#include "trackerapp/ui/FrequencyPanelView.h"
#include "trackerapp/ui/ListLinePanel.h"
#include "trackerapp/ui/MainStatusBar.h"
#include "trackerapp/ui/MainWindowFonts.h"
#include "trackerapp/ui/MainWindowSizing.h"
#include "trackerapp/ui/RadioTuning.h"
#include "trackerapp/ui/SetupDialogs.h"
#include "trackerapp/ui/StationDialogs.h"
#include "trackerapp/ui/SwitchPanel.h"
#include "trackerapp/ui/TickMessage.h"
#include "trackerapp/ui/TickTimer.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace velkora::trackerapp {

// m_session and m_engine are references taken from the tracker. m_tuning gets callbacks that
// refresh the window and start or stop the tick.
MainWindow::MainWindow(TrackerApp &tracker, platform::DialogService &dialogs, tracker::ShutdownHooks shutdownHooks,
                       QWidget *parent)
    : QMainWindow(parent), m_tracker(tracker), m_dialogs(dialogs), m_session(tracker.session()),
      m_engine(tracker.engine()), m_shutdownHooks(std::move(shutdownHooks)),
      m_clockModes(new ClockModeControls(tracker, dialogs, *this, *this)), m_satelliteLabel(new QLabel(this)),
      m_list(new ListLinePanel(m_session.dotsPerInch, this)), m_statusBar(new MainStatusBar(this)),
      m_timer(new QTimer(this)),
      m_tuning(new RadioTuning(tracker, *this, [this] { refresh(); }, [this](bool running) { setTickRunning(running); })),
      m_transmitTimer(new QTimer(this))
{
    setWindowTitle(tracker.edition().caption);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    // Runs before any window size is derived from the session's switches, so the screen cap
    // already applies to them.
    limitToScreen();
    // Must come before createTopRow, which passes *m_mapDisplay to the switch panel, and before
    // m_mapView is added to the layout.
    createMap();
    createMenus();

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    // Five pixels either side of the map frame, as the fixed sizes have it; the
    // rows keep their natural heights and what is left goes below the list.
    layout->setContentsMargins(5, 2, 5, 2);
    layout->setSpacing(2);
    m_satelliteLabel->setObjectName("lblSat");
    // A bold 10-point fixed font, sized in pixels for the session's dots per inch.
    m_satelliteLabel->setFont(fixedFont(10, m_session.dotsPerInch, true));
    layout->addWidget(m_satelliteLabel);
    layout->addWidget(createTopRow());
    layout->addWidget(m_mapView);
    layout->addWidget(m_list);
    layout->addStretch(1);
    setCentralWidget(central);
    setStatusBar(m_statusBar);
    // The status bar is held to one line of its font plus six pixels.
    m_statusBar->setFixedHeight(m_statusBar->fontMetrics().height() + 6);
    connect(m_statusBar, &MainStatusBar::transmitClicked, this, &MainWindow::toggleTransmit);
    // A letter picked under the map selects that tracked satellite, and the window then shows the
    // new choice.
    connect(m_list, &ListLinePanel::letterChosen, this, [this](int letter) {
        m_tracker.selectByLetter(letter);
        refresh();
    });

    connect(m_timer, &QTimer::timeout, this, &MainWindow::tick);
    // Single shot: each start gives one automatic switch back to RX.
    m_transmitTimer->setSingleShot(true);
    connect(m_transmitTimer, &QTimer::timeout, this, [this] {
        // On expiry transmit is set off whatever its state, then the display follows.
        m_tracker.radio().setTransmit(false);
        refresh();
    });

    // Takes references to the widgets createTopRow built, so it has to come after it.
    m_sizing = new MainWindowSizing(*this, {*m_mapView, *m_list, *m_switches, *m_frequencies, *m_clock},
                                    *m_mapDisplay, m_session, m_engine);
    m_companions = new CompanionWindows(tracker, dialogs, *m_mapDisplay, *this);
    m_setupDialogs = new SetupDialogs(tracker, dialogs, *this, *this, *m_mapDisplay, *m_sizing);
    m_stationDialogs = std::make_unique<StationDialogs>(tracker, dialogs, *m_tuning, *this, true);
    connect(m_setupDialogs, &SetupDialogs::changed, this, &MainWindow::refresh);
    connect(m_setupDialogs, &SetupDialogs::stationMoved, this, [this] {
        showStation();
        refresh();
    });
    // Turning the automatic TX stop off cancels any pending return to RX.
    connect(m_setupDialogs, &SetupDialogs::autoTxStopOff, m_transmitTimer, &QTimer::stop);
    connect(m_setupDialogs, &SetupDialogs::restartRequested, this, &MainWindow::restartForConfiguration);
    connect(m_clockModes, &ClockModeControls::changed, this, &MainWindow::refresh);
    connectCatalogue(dialogs);
    // The first sizing pass passes true; later window-size changes from the switch panel pass
    // false.
    m_sizing->apply(true);
    // Placed once its size is known, so that the whole frame lies on the screen.
    platform::placeOnScreen(*this, m_session.windowPosition.left, m_session.windowPosition.top);
}

// A window size the screen it opens on cannot hold falls back to the largest
// one that fits; the stored choice stays for a larger screen.
void MainWindow::limitToScreen()
{
    const QPoint stored(m_session.windowPosition.left, m_session.windowPosition.top);
    // screenAt gives null when the stored corner lies on no screen, so the primary screen is used.
    // With no screen at all, the limit is left unchanged.
    const QScreen *screen = QGuiApplication::screenAt(stored);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        m_session.switches.screenLimit = map::largestWindowSize(screen->availableGeometry().size());
}

MainWindow::~MainWindow() = default;

QWidget *MainWindow::createTopRow()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    // The lambda asks for the available size when it is called, so it follows the screen the
    // window is on at that moment.
    m_switches = new SwitchPanel(m_tracker, *this, *m_mapDisplay, [this] { return screen()->availableGeometry().size(); },
                                 row);
    connect(m_switches, &SwitchPanel::switched, this, &MainWindow::refresh);
    connect(m_switches, &SwitchPanel::windowSizeChanged, this, [this] { m_sizing->apply(false); });
    // The switch labels widen into what the row has to spare, so the groups
    // meet without gaps in every window size.
    layout->addWidget(m_switches, 1);
    // The preview's spinner sits beside the switches while the preview steps.
    layout->addWidget(m_clockModes->createSpinner(row));

    // The frequency panel starts with the layout of the effective window size for this resolution.
    const tracker::WindowSize size = m_session.switches.effectiveWindowSize(m_session.dotsPerInch);
    m_frequencies = new FrequencyPanelView(map::windowLayout(size, m_session.dotsPerInch, true).layoutState,
                                           m_session.dotsPerInch, [this](int hz) { m_tuning->stepPassband(hz); }, row);
    // The frequency panel, then the clock at the right edge.
    layout->addWidget(m_frequencies);
    m_clock = new ClockColumn(m_session.dotsPerInch, row);
    layout->addWidget(m_clock);
    return row;
}

void MainWindow::createMap()
{
    map::MapDisplayHooks hooks;
    // MapDisplay is made before MapView, so a picture delivered in between is dropped by this null
    // check.
    hooks.showView = [this](const QImage &view) {
        if (m_mapView)
            m_mapView->showPicture(view);
    };
    // Messages from the map come up as a modal information box with the edition's caption as
    // title.
    hooks.showMessage = [this](const QString &text) { QMessageBox::information(this, m_tracker.edition().caption, text); };
    m_mapDisplay = std::make_unique<map::MapDisplay>(m_session, m_engine, platform::deliveredDataFolder(), hooks);
    m_mapView = new map::MapView(*m_mapDisplay, this);
    // The window may be resized freely: the map then shows its picture stretched.
    m_mapView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void MainWindow::connectCatalogue(platform::DialogService &dialogs)
{
    CatalogueRouteHooks hooks;
    hooks.selectionStored = [this] {
        showSession();
        // When a countdown is active, a newly stored selection opens the countdown window;
        // activating a group only rebuilds it.
        if (m_tracker.countdown().active())
            m_companions->openCountdown();
    };
    hooks.groupActivated = [this] {
        showSession();
        if (m_tracker.countdown().active())
            m_companions->rebuildCountdown();
    };
    hooks.mainSatelliteChosen = [this] { refresh(); };
    hooks.selectionClosed = [this] {
        // Closing the selection restarts the tick only in real time; the tick is left as it is in
        // other clock modes.
        if (m_engine.clock().mode == tracker::ClockMode::RealTime)
            setTickRunning(true);
    };
    hooks.setTickRunning = [this](bool running) { setTickRunning(running); };
    m_catalogue = std::make_unique<CatalogueRoute>(m_tracker, dialogs, std::move(hooks), this);

    connect(&m_catalogue->windows(), &catalogue::CatalogueWindows::elementDisplayRequested, this, [this] {
        // A main satellite number of zero or below means none is chosen, so the element display is
        // not opened.
        if (m_engine.mainSatellite() <= 0)
            return;
        // The tick is stopped while the display is open and resumed afterwards only if it was
        // running before.
        const bool wasRunning = m_engine.tickRunning();
        setTickRunning(false);
        m_catalogue->windows().openElementDisplay(m_session.sourceFile, m_engine.mainSatellite(),
                                                  m_session.orbitModel(), m_session.century, [this, wasRunning] {
                                                      // The element sets were converted again: compute from them.
                                                      m_engine.resetTrackingMemory();
                                                      if (wasRunning)
                                                          setTickRunning(true);
                                                  });
    });
}

QString MainWindow::pickSourceFile()
{
    return m_catalogue->pickSourceFile();
}

void MainWindow::showStation()
{
    m_catalogue->windows().selection().setFileMask(m_session.station.sourceMask);
    // The observer panel shows longitude then latitude, each formatted to one decimal.
    m_statusBar->setPanel(MainStatusBar::Observer, " Obs.: " + tracker::formatOneDecimal(m_session.station.longitude) +
                                                       " / " + tracker::formatOneDecimal(m_session.station.latitude));
}

void MainWindow::showSession()
{
    showStation();
    // Found by the object name addMenuItem gives it; an edition whose menus lack the item simply
    // skips this.
    if (auto *satelliteModeOff = findChild<QAction *>("mnuSatModeOff"))
        satelliteModeOff->setEnabled(m_tracker.radio().satelliteModeOffOffered());
    m_catalogue->followSession();
    // With no current group the plain edition caption is the title.
    setWindowTitle(m_session.currentGroup.isEmpty() ? m_tracker.edition().caption : m_session.windowTitle());
    m_statusBar->setPanel(MainStatusBar::Configuration, " Confg. " + m_session.folders.configuration.romanNumeral() +
                                                            " Grp. " + m_session.currentGroup);
    // For a missing file, lastModified gives an invalid date, so the panel is then not refitted on
    // resize.
    m_statusBar->showElementFile(m_session.sourceFile, QFileInfo(m_session.sourceFile).lastModified());
    refresh();
    m_sizing->settle();
    // A running session with nothing tracked opens the selection dialog straight away.
    if (m_session.state == tracker::SessionState::Running && m_engine.trackingList().empty())
        m_catalogue->windows().openSelection();
}

void MainWindow::toggleTransmit()
{
    // A value below one second means no automatic return. A timer already running is not
    // restarted, so the return counts from the first press.
    const int seconds = m_session.switches.autoTxStopSeconds;
    if (seconds >= 1 && !m_transmitTimer->isActive())
        m_transmitTimer->start(seconds * 1000);
    m_tracker.radio().setTransmit(!m_tracker.radio().transmitOn());
    refresh();
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    // Space is handled only here and never reaches the base class; every other key does.
    if (event->key() == Qt::Key_Space) {
        switch (m_tracker.edition().spaceBar) {
        case editions::SpaceBar::Observer2: m_companions->showObserver2(); break;
        case editions::SpaceBar::TransmitToggle:
            m_tracker.radio().toggleKeyboardTransmit();
            refresh();
            break;
        case editions::SpaceBar::Nothing: break;
        }
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// The tick, and what the core asks of the window during it.

void MainWindow::setTickRunning(bool running)
{
    setTickTimer(*m_timer, m_engine, running);
}

void MainWindow::tick()
{
    // Sizing is told first; the core then calls back into this window's TrackerView methods during
    // its tick. The companion windows and this window are updated afterwards.
    m_sizing->ticked();
    m_tracker.tick(*this);
    m_companions->showTick(m_engine);
    refresh();
}

void MainWindow::composeMap(const tracker::TrackState &main)
{
    m_mapDisplay->composeMap(main);
}

void MainWindow::composeMapWithoutMain()
{
    m_mapDisplay->composeMapWithoutMain();
}

void MainWindow::drawMapOverlays()
{
    m_mapDisplay->drawMapOverlays();
}

void MainWindow::openCountdown()
{
    m_companions->openCountdown();
}

void MainWindow::rebuildCountdown()
{
    m_companions->rebuildCountdown();
}

void MainWindow::redrawCountdown()
{
    m_companions->redrawCountdown();
}

void MainWindow::showMessage(const QString &text)
{
    warnAfterTick(*this, m_dialogs, text);
}

void MainWindow::beep()
{
    QApplication::beep();
}

void MainWindow::refresh()
{
    // Each widget is filled from the engine's view and the radio panel. The tick timer is passed
    // to followTickRequest last, after the display is up to date.
    const tracker::TrackingView &view = m_engine.view();
    m_satelliteLabel->setText(view.satelliteLabel);
    m_clock->showClock(view, m_mapDisplay->illumination(m_engine.mainState()));
    m_switches->refresh();
    m_clockModes->refresh();
    const radio::RadioStation &radio = m_tracker.radio();
    // The second argument is false while the main satellite cannot be computed.
    m_frequencies->show(radio.panel(), !m_engine.mainUncomputable());
    m_list->showLine(view);
    m_statusBar->setPanel(MainStatusBar::Correction, radio.panel().correctionStatus);
    m_statusBar->setRed(m_tracker.clockModes().statusRed());
    m_statusBar->showTransmit(radio.transmitOn());
    followTickRequest(*m_timer, m_engine);
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // The frame's size is known once the window shows: it may need to move
    // so that the whole frame lies on the screen.
    if (!m_placedWithFrame) {
        m_placedWithFrame = true;
        platform::placeOnScreen(*this, x(), y());
    }
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // m_sizing is null while the constructor is still building, so resizes in that time are
    // skipped.
    if (m_sizing)
        m_sizing->resized();
}

void MainWindow::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    // The companion windows move with the main window once they exist.
    if (m_companions)
        m_companions->followMainWindow();
}

// Shutdown.

void MainWindow::quit()
{
    shutDown(tracker::QuitPath::QuitMenu);
    // Shutdown runs before the event loop is asked to end.
    qApp->quit();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    shutDown(tracker::QuitPath::WindowClose);
    // Accepted after shutdown, so the window closes.
    event->accept();
}

void MainWindow::shutDown(tracker::QuitPath path)
{
    // Nothing runs again once the session state shows a shutdown under way or finished.
    if (m_session.state == tracker::SessionState::ShuttingDown || m_session.state == tracker::SessionState::Ended)
        return;
    m_timer->stop();
    m_transmitTimer->stop();
    // The window position is written into the session before runShutdown receives it.
    m_session.windowPosition.top = y();
    m_session.windowPosition.left = x();
    tracker::runShutdown(m_session, path, false, m_shutdownHooks);
    m_statusBar->releaseTransmit();
}

// Another configuration was chosen: the program ends here and starts again in it.
void MainWindow::restartForConfiguration()
{
    m_timer->stop();
    // The true argument, unlike the normal shutdown's false, is what marks this quit as a restart
    // into the chosen configuration.
    tracker::runShutdown(m_session, tracker::QuitPath::QuitMenu, true, m_shutdownHooks);
    qApp->quit();
}

} // namespace velkora::trackerapp
