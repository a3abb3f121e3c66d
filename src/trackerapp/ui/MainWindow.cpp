#include "trackerapp/ui/MainWindow.h"

#include "catalogue/ui/CatalogueWindows.h"
#include "countdown/ui/CountdownWindow.h"
#include "editions/ui/IssOptionsDialog.h"
#include "map/MapDisplay.h"
#include "map/WindowSizes.h"
#include "map/ui/MapView.h"
#include "observer/ui/SecondObserverWindow.h"
#include "observer/ui/ObserverSetupDialog.h"
#include "platform/UserFolders.h"
#include "platform/ui/PlaceOnScreen.h"
#include "preview/ui/PreviewStartDialog.h"
#include "tracker/ListLine.h"
#include "setup/ConfigurationChoice.h"
#include "setup/DialogPlacement.h"
#include "setup/Options.h"
#include "setup/ui/ConfigurationDialog.h"
#include "setup/ui/OptionsDialog.h"
#include "trackerapp/ui/CatalogueRoute.h"
#include "trackerapp/ui/FrequencyPanelView.h"
#include "trackerapp/ui/MainStatusBar.h"
#include "trackerapp/ui/MainWindowFonts.h"
#include "trackerapp/ui/RadioTuning.h"
#include "trackerapp/ui/StyleSheets.h"
#include "trackerapp/ui/SwitchPanel.h"
#include "trackerapp/ui/MeanAnomalyDialog.h"
#include "trackerapp/ui/TickMessage.h"
#include "trackerapp/ui/TickTimer.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace velkora::trackerapp {

namespace {

QString background(const char *colour)
{
    return QString("background-color: %1; color: black;").arg(colour);
}

constexpr const char *kSilver = "#C0C0C0";
constexpr const char *kWhite = "#FFFFFF";

} // namespace

MainWindow::MainWindow(TrackerApp &tracker, platform::DialogService &dialogs, tracker::ShutdownHooks shutdownHooks,
                       QWidget *parent)
    : QMainWindow(parent), m_tracker(tracker), m_dialogs(dialogs), m_session(tracker.session()),
      m_engine(tracker.engine()), m_shutdownHooks(std::move(shutdownHooks)), m_maDialog(new MeanAnomalyDialog(this)),
      m_previewDialog(new preview::PreviewStartDialog(tracker.preview(), dialogs, this)),
      m_satelliteLabel(new QLabel(this)), m_clock(new QLabel(this)), m_illumination(new QLabel(this)),
      m_listHeader(new QLabel(this)), m_listLine(new QLabel(this)), m_statusBar(new MainStatusBar(this)),
      m_timer(new QTimer(this)),
      m_tuning(new RadioTuning(tracker, *this, [this] { refresh(); }, [this](bool running) { setTickRunning(running); })),
      m_transmitTimer(new QTimer(this)), m_resizeTimer(new QTimer(this))
{
    setWindowTitle(tracker.edition().caption);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    createMap();
    createMenus();

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    // Five pixels either side of the map frame, as the fixed sizes have it; the
    // rows keep their natural heights and what is left goes below the list.
    layout->setContentsMargins(5, 2, 5, 2);
    layout->setSpacing(2);
    m_satelliteLabel->setObjectName("lblSat");
    m_satelliteLabel->setFont(fixedFont(10, m_session.dotsPerInch, true));
    layout->addWidget(m_satelliteLabel);
    layout->addWidget(createTopRow());
    layout->addWidget(m_mapView);
    layout->addWidget(createListPanel());
    layout->addStretch(1);
    setCentralWidget(central);
    setStatusBar(m_statusBar);
    m_statusBar->setFixedHeight(m_statusBar->fontMetrics().height() + 6);
    connect(m_statusBar, &MainStatusBar::transmitClicked, this, &MainWindow::toggleTransmit);

    platform::placeOnScreen(*this, m_session.windowPosition.left, m_session.windowPosition.top);
    connect(m_timer, &QTimer::timeout, this, &MainWindow::tick);
    m_resizeTimer->setInterval(200);
    connect(m_resizeTimer, &QTimer::timeout, this, &MainWindow::rescaleAfterDrag);
    m_transmitTimer->setSingleShot(true);
    connect(m_transmitTimer, &QTimer::timeout, this, [this] {
        m_tracker.radio().setTransmit(false);
        refresh();
    });
    if (m_tracker.edition().features.observer2) {
        m_observer2Window = new observer::SecondObserverWindow(tracker.secondObserver(), m_session.folders.dataFolder, this);
        m_observer2Window->setOnChange([this] { placeObserver2(); });
    }

    connectCatalogue(dialogs);
    connect(m_maDialog, &MeanAnomalyDialog::applied, this, [this](double ma) {
        m_tracker.applyMa(ma, *this);
        refresh();
    });
    connect(m_maDialog, &MeanAnomalyDialog::left, this, [this] {
        m_tracker.clockModes().leaveMa();
        refresh();
    });
    connect(m_previewDialog, &preview::PreviewStartDialog::started, this,
            [this](double, double, const tracker::MomentResult &moment) {
                m_tracker.previewStarted(moment, *this);
                refresh();
            });
    connect(m_previewDialog, &preview::PreviewStartDialog::cancelled, this, [this] {
        m_tracker.clockModes().previewLeft();
        refresh();
    });
    applyWindowSize(true);
}

MainWindow::~MainWindow() = default;

QWidget *MainWindow::createTopRow()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    m_switches = new SwitchPanel(m_tracker, *this, *m_mapDisplay, [this] { return screen()->availableGeometry().size(); },
                                 row);
    connect(m_switches, &SwitchPanel::switched, this, &MainWindow::refresh);
    connect(m_switches, &SwitchPanel::windowSizeChanged, this, [this] { applyWindowSize(false); });
    // The switch labels widen into what the row has to spare, so the groups
    // meet without gaps in every window size.
    layout->addWidget(m_switches, 1);

    // The preview's spinner sits beside the switches while the preview steps.
    m_previewSpinner = new QWidget(row);
    auto *spinner = new QVBoxLayout(m_previewSpinner);
    spinner->setContentsMargins(0, 0, 0, 0);
    spinner->setSpacing(0);
    for (int direction : {+1, -1}) {
        auto *arrow = new QToolButton(m_previewSpinner);
        arrow->setObjectName(direction > 0 ? "PreviewForward" : "PreviewBack");
        arrow->setArrowType(direction > 0 ? Qt::UpArrow : Qt::DownArrow);
        arrow->setFocusPolicy(Qt::NoFocus);
        connect(arrow, &QToolButton::clicked, this, [this, direction] {
            m_tracker.previewStep(direction, *this);
            refresh();
        });
        spinner->addWidget(arrow);
    }
    m_previewSpinner->hide(); // until a preview starts; laid out without it from the first showing
    layout->addWidget(m_previewSpinner);

    const tracker::WindowSize size = m_session.switches.effectiveWindowSize(m_session.dotsPerInch);
    m_frequencies = new FrequencyPanelView(map::windowLayout(size, m_session.dotsPerInch, true).layoutState,
                                           m_session.dotsPerInch, [this](int hz) { m_tuning->stepPassband(hz); }, row);
    // The frequency panel, then the clock at the right edge.
    layout->addWidget(m_frequencies);

    auto *clockColumn = new QVBoxLayout;
    clockColumn->setSpacing(1);
    m_illumination->setObjectName("lblIllumination");
    m_illumination->setAlignment(Qt::AlignCenter);
    clockColumn->addWidget(m_illumination);
    m_clock->setObjectName("ClockBox");
    m_clock->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    clockColumn->addWidget(m_clock);
    clockColumn->addStretch(1);
    layout->addLayout(clockColumn);
    return row;
}

QWidget *MainWindow::createListPanel()
{
    auto *panel = new QWidget(this);
    auto *layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *list = new QVBoxLayout;
    m_listLine->setAutoFillBackground(true);
    // The list line is cut at the window's edge rather than widening it.
    for (QLabel *label : {m_listHeader, m_listLine})
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    list->addWidget(m_listHeader);
    list->addWidget(m_listLine);
    layout->addLayout(list, 1);

    auto *letters = new QWidget(panel);
    letters->setObjectName("panLetters");
    auto *grid = new QGridLayout(letters);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(1);
    for (int k = 0; k < tracker::kLetters; ++k) {
        auto *letter = new QToolButton(letters);
        letter->setText(QString(tracker::letterChar(k)));
        letter->setFont(fixedFont(10, m_session.dotsPerInch, true));
        const QFontMetrics metrics(letter->font());
        letter->setFixedSize(metrics.horizontalAdvance('W') + 8, metrics.height() + 2);
        letter->setAutoRaise(true);
        letter->setFocusPolicy(Qt::NoFocus);
        connect(letter, &QToolButton::clicked, this, [this, k] {
            m_tracker.selectByLetter(k);
            refresh();
        });
        m_letters[k] = letter;
        grid->addWidget(letter, k / 6, k % 6);
    }
    layout->addWidget(letters);
    return panel;
}

void MainWindow::centre(QWidget *dialog)
{
    dialog->adjustSize();
    const QPoint centred = setup::centredOn(frameGeometry(), dialog->frameGeometry().size());
    platform::placeOnScreen(*dialog, centred.x(), centred.y());
}

void MainWindow::createMap()
{
    map::MapDisplayHooks hooks;
    hooks.showView = [this](const QImage &view) {
        if (m_mapView)
            m_mapView->showPicture(view);
    };
    hooks.showMessage = [this](const QString &text) { QMessageBox::information(this, m_tracker.edition().caption, text); };
    m_mapDisplay = std::make_unique<map::MapDisplay>(m_session, m_engine, platform::deliveredDataFolder(), hooks);
    m_mapView = new map::MapView(*m_mapDisplay, this);
    // The window may be resized freely: the map then shows its picture stretched.
    m_mapView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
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
    countdownWindow()->openCountdown();
}

void MainWindow::rebuildCountdown()
{
    if (m_countdownWindow)
        m_countdownWindow->rebuild();
}

void MainWindow::redrawCountdown()
{
    if (m_countdownWindow)
        m_countdownWindow->redraw();
}

void MainWindow::showMessage(const QString &text)
{
    warnAfterTick(*this, m_dialogs, text);
}

void MainWindow::beep()
{
    QApplication::beep();
}

void MainWindow::applyWindowSize(bool atStartup)
{
    const tracker::WindowSize windowSize = m_session.switches.effectiveWindowSize(m_session.dotsPerInch);
    const map::WindowLayout layout = map::windowLayout(windowSize, m_session.dotsPerInch, atStartup);
    m_mapView->setFixedSize(layout.mapFrame);
    m_layoutContent = layout.content;
    m_engine.setWideLayout(layout.layoutState >= 3);
    m_listHeader->setFont(fixedFont(layout.listFontPoints, m_session.dotsPerInch));
    m_listLine->setFont(fixedFont(layout.listFontPoints, m_session.dotsPerInch, true));
    // The switch captions grow with the list font: 8 points in W1 and W2, 10 in W4 and W5.
    m_switches->setFontPoints(SwitchPanel::kSmallestPoints + layout.listFontPoints - 10);
    // The clock box is 85 x 38 pixels at 96 dots per inch in the smaller
    // windows; the illumination label above it is as wide and holds its
    // longest text.
    const double scale = layout.controlScale;
    m_frequencies->setScale(scale);
    const QSize clockSize = QSize(85, 38) * m_session.dotsPerInch / 96 * scale;
    m_illumination->setFont(fixedFont(static_cast<int>(std::lround(7 * scale)), m_session.dotsPerInch, true));
    m_illumination->setFixedWidth(clockSize.width());
    m_clock->setFont(fixedFont(static_cast<int>(std::lround(9 * scale)), m_session.dotsPerInch));
    m_clock->setFixedSize(clockSize);
    m_mapDisplay->selectMapSet();
    m_mapDisplay->setStretched(false);
    m_mapDisplay->refresh();
    settleLayout();
}

void MainWindow::settleLayout()
{
    m_rescaling = true;
    // The menu bar counts to the window's frame, not to its content.
    resize(m_layoutContent.width(), m_layoutContent.height() + menuBar()->heightForWidth(m_layoutContent.width()));
    m_rescaling = false;
    m_layoutWindow = size();
    m_layoutMapFrame = m_mapView->size();
}

void MainWindow::rescaleAfterDrag()
{
    const int width = m_statusBar->width();
    if (width != m_lastStatusWidth) {
        m_lastStatusWidth = width;
        return;
    }
    // The user let go of the border: keep the map's shape, stretch its picture.
    m_resizeTimer->stop();
    m_lastStatusWidth = -1;
    const map::FreeResize r = map::freeResize(m_layoutWindow, m_layoutMapFrame, size());
    m_rescaling = true;
    m_mapView->setFixedSize(r.mapFrame);
    resize(r.window);
    m_rescaling = false;
    m_mapDisplay->setStretched(true);
    m_mapDisplay->refresh();
}

void MainWindow::connectCatalogue(platform::DialogService &dialogs)
{
    CatalogueRouteHooks hooks;
    hooks.selectionStored = [this] {
        showSession();
        if (m_tracker.countdown().active())
            countdownWindow()->openCountdown();
    };
    hooks.groupActivated = [this] {
        showSession();
        if (m_tracker.countdown().active())
            countdownWindow()->rebuild();
    };
    hooks.mainSatelliteChosen = [this] { refresh(); };
    hooks.selectionClosed = [this] {
        if (m_engine.clock().mode == tracker::ClockMode::RealTime)
            setTickRunning(true);
    };
    hooks.setTickRunning = [this](bool running) { setTickRunning(running); };
    m_catalogue = std::make_unique<CatalogueRoute>(m_tracker, dialogs, std::move(hooks), this);

    connect(&m_catalogue->windows(), &catalogue::CatalogueWindows::elementDisplayRequested, this, [this] {
        if (m_engine.mainSatellite() <= 0)
            return;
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

countdown::CountdownWindow *MainWindow::countdownWindow()
{
    if (!m_countdownWindow) {
        m_countdownWindow = new countdown::CountdownWindow(m_tracker.countdown(), m_dialogs, this);
        m_countdownWindow->setMainWindowFrame(frameGeometry());
        connect(m_countdownWindow, &countdown::CountdownWindow::mainWindowToFront, this, [this] {
            raise();
            activateWindow();
        });
    }
    return m_countdownWindow;
}

void MainWindow::showObserver2()
{
    m_observer2Window->show();
    m_observer2Window->raise();
    m_observer2Window->activateWindow();
}

void MainWindow::placeObserver2()
{
    const observer::SecondObserver &second = m_tracker.secondObserver();
    m_mapDisplay->setObserver2(second.active() ? std::optional(orbit::GeoPosition{second.latitude(), second.longitude()})
                                               : std::nullopt);
    m_mapDisplay->refresh();
}

void MainWindow::openObserverSetup()
{
    observer::ObserverSetupDialog dialog(m_session, m_dialogs, this);
    centre(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The station moved: compute, draw and label from the new place.
    m_engine.applySessionSettings();
    m_engine.resetTrackingMemory();
    m_mapDisplay->selectMapSet();
    m_mapDisplay->refresh();
    showStation();
    refresh();
}

setup::Options *MainWindow::createOptions()
{
    setup::OptionEffects effects;
    effects.localTime = [this](bool local) { m_tracker.setClockDisplay(local, *this); };
    effects.groundTrack = [this](bool continuous) {
        m_mapDisplay->setGroundTrack(continuous ? map::GroundTrackMode::Continuous : map::GroundTrackMode::Off);
        m_mapDisplay->refresh();
    };
    effects.windowSize = [this](tracker::WindowSize) { applyWindowSize(false); };
    effects.centring = [this](bool, bool) { m_mapDisplay->refresh(); };
    effects.orbitModel = [this](bool) { m_tracker.reloadElements(); };
    effects.autoTxStop = [this](int seconds) {
        if (seconds < 1)
            m_transmitTimer->stop();
    };
    return new setup::Options(m_session, m_dialogs, effects);
}

void MainWindow::openOptions()
{
    const editions::Edition &edition = m_tracker.edition();
    if (!m_options) {
        m_options.reset(createOptions());
        // Centred the first time; afterwards it opens where the user left it.
        if (edition.features.fullOptions)
            m_optionsDialog = new setup::OptionsDialog(*m_options, this);
        else
            m_optionsDialog = new editions::IssOptionsDialog(*m_options, edition, m_session.dotsPerInch, this);
        centre(m_optionsDialog);
    }
    m_options->setScreen(screen()->size().width(), screen()->availableGeometry().size());
    m_options->setSecondRadio(edition.features.secondRadio && m_tracker.radio().radio2Controls().dtrPinChoiceEnabled);
    m_options->setLocalTimeEnabled(m_tracker.clockModes().clockZoneChangeable());
    if (auto *shortOptions = dynamic_cast<editions::IssOptionsDialog *>(m_optionsDialog))
        shortOptions->refresh(screen()->size().width());
    m_optionsDialog->exec();
    refresh();
}

void MainWindow::openConfigurations()
{
    if (!m_configurations) {
        setup::ConfigurationHooks hooks;
        hooks.startProgram = [](const QString &program, const QString &folder) {
            return QProcess::startDetached(program, {}, folder);
        };
        hooks.quitForRestart = [this] {
            m_timer->stop();
            tracker::runShutdown(m_session, tracker::QuitPath::QuitMenu, true, m_shutdownHooks);
            qApp->quit();
        };
        m_configurations = std::make_unique<setup::ConfigurationChoice>(m_session.folders, m_dialogs, hooks);
    }
    setup::ConfigurationDialog dialog(*m_configurations, this);
    centre(&dialog);
    dialog.exec();
}

void MainWindow::enterPreview()
{
    m_maDialog->hide();
    m_previewDialog->openPreview();
    m_tracker.previewOpened();
    centre(m_previewDialog);
    refresh();
}

void MainWindow::enterMeanAnomaly()
{
    m_previewDialog->hide();
    m_tracker.enterMeanAnomaly();
    m_maDialog->reset();
    centre(m_maDialog);
    m_maDialog->show();
    refresh();
}

void MainWindow::returnToRealTime()
{
    m_maDialog->hide();
    m_previewDialog->hide();
    m_tracker.clockModes().returnToRealTime();
    refresh();
}

void MainWindow::toggleTransmit()
{
    const int seconds = m_session.switches.autoTxStopSeconds;
    if (seconds >= 1 && !m_transmitTimer->isActive())
        m_transmitTimer->start(seconds * 1000);
    m_tracker.radio().setTransmit(!m_tracker.radio().transmitOn());
    refresh();
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space) {
        switch (m_tracker.edition().spaceBar) {
        case editions::SpaceBar::Observer2: showObserver2(); break;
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

void MainWindow::showStation()
{
    m_catalogue->windows().selection().setFileMask(m_session.station.sourceMask);
    m_statusBar->setPanel(MainStatusBar::Observer, " Obs.: " + tracker::formatOneDecimal(m_session.station.longitude) +
                                                       " / " + tracker::formatOneDecimal(m_session.station.latitude));
}

void MainWindow::showSession()
{
    showStation();
    if (auto *satelliteModeOff = findChild<QAction *>("mnuSatModeOff"))
        satelliteModeOff->setEnabled(m_tracker.radio().satelliteModeOffOffered());
    m_catalogue->followSession();
    setWindowTitle(m_session.currentGroup.isEmpty() ? m_tracker.edition().caption : m_session.windowTitle());
    m_statusBar->setPanel(MainStatusBar::Configuration, " Confg. " + m_session.folders.configuration.romanNumeral() +
                                                            " Grp. " + m_session.currentGroup);
    const QFileInfo source(m_session.sourceFile);
    m_statusBar->setPanel(MainStatusBar::Elements,
                          " Keps: " + source.fileName() + " " + source.lastModified().toString("dd.MM.yyyy hh:mm"));
    refresh();
    settleLayout();
    if (m_session.state == tracker::SessionState::Running && m_engine.trackingList().empty())
        m_catalogue->windows().openSelection();
}

void MainWindow::setTickRunning(bool running)
{
    setTickTimer(*m_timer, m_engine, running);
}

void MainWindow::tick()
{
    ++m_ticks;
    m_tracker.tick(*this);
    if (m_observer2Window)
        m_observer2Window->showTick(m_engine);
    refresh();
}

void MainWindow::refresh()
{
    const tracker::TrackingView &view = m_engine.view();
    m_clock->setText(" " + view.date + "\n " + view.time);
    m_satelliteLabel->setText(view.satelliteLabel);
    for (int k = 0; k < tracker::kLetters; ++k) {
        const tracker::LetterView &letter = view.letters[k];
        m_letters[k]->setEnabled(letter.enabled);
        m_letters[k]->setToolTip(letter.hint);
        setStyleSheetIfChanged(m_letters[k], "QToolButton { " +
                                                 background(letter.colour == tracker::LetterColour::White ? kWhite : kSilver) +
                                                 " } QToolButton:disabled { color: gray; }");
    }
    m_switches->refresh();
    const ClockModes &modes = m_tracker.clockModes();
    m_previewSpinner->setVisible(modes.stepControlsShown());
    const auto illumination = m_mapDisplay->illumination(m_engine.mainState());
    m_illumination->setVisible(illumination.has_value());
    if (illumination) {
        m_illumination->setText(illumination->text);
        setStyleSheetIfChanged(m_illumination, QString("color: %1; background-color: %2;")
                                                   .arg(illumination->foreground.name(), illumination->background.name()));
    }
    const radio::RadioStation &radio = m_tracker.radio();
    m_frequencies->show(radio.panel());
    m_listHeader->setText(view.listHeader);
    m_listLine->setText(view.listLine);
    setStyleSheetIfChanged(m_listLine, background(view.mainAboveHorizon ? kWhite : kSilver));
    m_statusBar->setPanel(MainStatusBar::Correction, radio.panel().correctionStatus);
    m_statusBar->setRed(modes.statusRed());
    m_statusBar->showTransmit(radio.transmitOn());
    followTickRequest(*m_timer, m_engine);
}

void MainWindow::quit()
{
    shutDown(tracker::QuitPath::QuitMenu);
    qApp->quit();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    if (m_ticks >= 3 && !m_rescaling && !m_resizeTimer->isActive())
        m_resizeTimer->start();
}

void MainWindow::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    if (m_countdownWindow)
        m_countdownWindow->setMainWindowFrame(frameGeometry());
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    shutDown(tracker::QuitPath::WindowClose);
    event->accept();
}

void MainWindow::shutDown(tracker::QuitPath path)
{
    if (m_session.state == tracker::SessionState::ShuttingDown || m_session.state == tracker::SessionState::Ended)
        return;
    m_timer->stop();
    m_transmitTimer->stop();
    m_session.windowPosition.top = y();
    m_session.windowPosition.left = x();
    tracker::runShutdown(m_session, path, false, m_shutdownHooks);
    m_statusBar->releaseTransmit();
}

} // namespace velkora::trackerapp
