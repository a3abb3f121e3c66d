#include "trackerapp/ui/MainWindow.h"

#include "catalogue/ui/CatalogueWindows.h"
#include "tracker/ElementLoading.h"
#include "trackerapp/ui/TMAInp.h"

#include "map/MapSwitches.h"
#include "radio/RadioSetup.h"
#include "radio/ui/TMode.h"
#include "radio/ui/TSatSetupRad.h"
#include "radio/ui/TSeiten.h"
#include "rotor/ui/THinweise.h"
#include "rotor/ui/TSatSetupRot.h"
#include "platform/SettingsFile.h"
#include "map/WindowSizes.h"
#include "map/ui/MapView.h"
#include "platform/UserFolders.h"

#include "rotor/InterfaceTable.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>
#include <QMessageBox>
#include <QScreen>
#include <QFileDialog>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace velkora::tracker {

namespace {

QFont fixedFont(int points, bool bold = false)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setFamilies({"Liberation Mono", "Courier New", font.family()});
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

QString background(const char *colour)
{
    return QString("background-color: %1; color: black;").arg(colour);
}

constexpr const char *kSilver = "#C0C0C0";
constexpr const char *kWhite = "#FFFFFF";

} // namespace

MainWindow::MainWindow(TrackerApp &tracker, platform::DialogService &dialogs, ShutdownHooks shutdownHooks,
                       QWidget *parent)
    : QMainWindow(parent), m_tracker(tracker), m_dialogs(dialogs), m_session(tracker.session()),
      m_engine(tracker.engine()), m_shutdownHooks(std::move(shutdownHooks)), m_maDialog(new TMAInp(this)),
      m_clock(new QLabel(this)), m_satelliteLabel(new QLabel(this)), m_illumination(new QLabel(this)),
      m_rotorSwitch(new QToolButton(this)), m_catSwitch(new QToolButton(this)), m_frequencyLines(new QLabel(this)),
      m_listHeader(new QLabel(this)), m_listLine(new QLabel(this)), m_configurationPanel(new QLabel(this)),
      m_elementsPanel(new QLabel(this)), m_timer(new QTimer(this))
{
    setWindowTitle(" Velkora");
    createMenus();

    m_clock->setFont(fixedFont(9));
    m_clock->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_clock->setMinimumWidth(QFontMetrics(m_clock->font()).horizontalAdvance("00.00.0000 W") + 8);
    m_satelliteLabel->setFont(fixedFont(10, true));
    m_satelliteLabel->setMinimumWidth(220);

    auto *top = new QHBoxLayout;
    top->addWidget(m_clock);
    top->addWidget(m_satelliteLabel);
    createStationSwitches(top);
    for (int k = 0; k < kLetters; ++k) {
        auto *letter = new QToolButton(this);
        letter->setText(QString(letterChar(k)));
        letter->setFont(fixedFont(10, true));
        letter->setAutoRaise(true);
        letter->setStyleSheet(background(kSilver));
        connect(letter, &QToolButton::clicked, this, [this, k] {
            m_tracker.selectByLetter(k);
            refresh();
        });
        m_letters[k] = letter;
        top->addWidget(letter);
    }
    top->addStretch();

    m_listHeader->setFont(fixedFont(10));
    m_listLine->setFont(fixedFont(10, true));
    m_listLine->setAutoFillBackground(true);

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->addLayout(top);
    auto *switches = new QHBoxLayout;
    createMap(switches);
    layout->addLayout(switches);
    layout->addWidget(m_mapView, 1);
    layout->addWidget(m_listHeader);
    layout->addWidget(m_listLine);
    m_frequencyLines->setFont(fixedFont(10, true));
    layout->addWidget(m_frequencyLines);
    setCentralWidget(central);
    statusBar()->addWidget(m_configurationPanel);
    statusBar()->addWidget(m_elementsPanel, 1);

    move(m_session.windowPosition.left, m_session.windowPosition.top);
    connect(m_timer, &QTimer::timeout, this, &MainWindow::tick);
    m_engine.hooks().tickTimer = [this](bool running) { setTickRunning(running); };
    m_engine.hooks().beep = [] { QApplication::beep(); };

    catalogue::CatalogueFolders folders{m_session.folders.dataFolder, m_session.folders.settingsRoot,
                                        m_session.folders.configuration.index};
    m_catalogue = std::make_unique<catalogue::CatalogueWindows>(
        folders, m_session.elements, [this](const QString &path) { return readElementFile(m_session, path); },
        dialogs, this);
    connectCatalogue();
    connect(m_maDialog, &TMAInp::applied, this, [this](double ma) {
        m_engine.applyMa(ma);
        refresh();
    });
    connect(m_maDialog, &TMAInp::left, this, [this] {
        m_engine.leaveMa();
        refresh();
    });
}

MainWindow::~MainWindow()
{
    // The engine outlives the window: it must not call into it any more.
    m_engine.hooks().tickTimer = nullptr;
    m_engine.hooks().composeMap = nullptr;
    m_engine.hooks().drawMapOverlays = nullptr;
}

void MainWindow::createStationSwitches(QHBoxLayout *top)
{
    for (QToolButton *label : {m_rotorSwitch, m_catSwitch}) {
        label->setFont(fixedFont(10, true));
        label->setAutoRaise(true);
        top->addWidget(label);
    }
    connect(m_rotorSwitch, &QToolButton::clicked, this, [this] {
        m_tracker.rotor().toggleRotorSwitch();
        refresh();
    });
    connect(m_catSwitch, &QToolButton::clicked, this, [this] {
        m_tracker.toggleCat();
        refresh();
    });
}

template <typename Dialog, typename... Args>
void MainWindow::openSetup(Args &&...args)
{
    try {
        auto *dialog = new Dialog(std::forward<Args>(args)...);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
    } catch (const platform::SettingsError &e) {
        QMessageBox::warning(this, " Velkora", QString::fromStdString(e.what()));
    }
}

void MainWindow::createMap(QHBoxLayout *switches)
{
    map::MapDisplayHooks hooks;
    hooks.showView = [this](const QImage &view) {
        if (m_mapView)
            m_mapView->showPicture(view);
    };
    hooks.showMessage = [this](const QString &text) { QMessageBox::information(this, " Velkora", text); };
    m_mapDisplay = std::make_unique<map::MapDisplay>(m_session, m_engine, platform::deliveredDataFolder(), hooks);
    m_mapView = new map::MapView(*m_mapDisplay, this);
    // The window may be resized freely: the map then shows its picture stretched.
    m_mapView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_engine.hooks().composeMap = [this](const TrackState &state) { m_mapDisplay->composeMap(state); };
    m_engine.hooks().drawMapOverlays = [this] { m_mapDisplay->drawMapOverlays(); };

    using map::MapSwitch;
    for (MapSwitch which : {MapSwitch::WindowSize, MapSwitch::Multiple, MapSwitch::Zoom, MapSwitch::Sun,
                            MapSwitch::Arrows, MapSwitch::GroundTrack, MapSwitch::MapKind, MapSwitch::Globe}) {
        auto *label = new QToolButton(this);
        label->setFont(fixedFont(9, true));
        label->setAutoRaise(true);
        connect(label, &QToolButton::clicked, this, [this, which] {
            const QSize workArea = screen()->availableGeometry().size();
            map::clickMapSwitch(which, m_session, *m_mapDisplay, workArea);
            if (which == MapSwitch::WindowSize)
                applyWindowSize();
            refresh();
        });
        m_mapSwitches.emplace_back(which, label);
        switches->addWidget(label);
    }
    m_illumination->setFont(fixedFont(9, true));
    switches->addWidget(m_illumination);
    switches->addStretch();
    applyWindowSize();
}

void MainWindow::applyWindowSize()
{
    const WindowSize size = m_session.switches.effectiveWindowSize(m_session.dotsPerInch);
    const map::WindowLayout layout = map::windowLayout(size, m_session.dotsPerInch);
    m_mapView->setMinimumSize(map::viewSize(size));
    m_mapView->resize(map::viewSize(size));
    m_engine.setWideLayout(layout.layoutState >= 3);
    m_listHeader->setFont(fixedFont(layout.listFontPoints));
    m_listLine->setFont(fixedFont(layout.listFontPoints, true));
    m_mapDisplay->selectMapSet();
    m_mapDisplay->refresh();
    adjustSize();
}

void MainWindow::createMenus()
{
    QMenu *file = menuBar()->addMenu("&File");
    file->addAction("O&pen", this, &MainWindow::openElementFile);
    file->addAction("&Sat mode off", this, [this] {
        m_tracker.radio().satelliteModeOff();
        refresh();
    });
    file->addAction("&Quit", this, &MainWindow::quit);
    QMenu *tracking = menuBar()->addMenu("&Tracking");
    tracking->addAction("&Real Time", this, &MainWindow::returnToRealTime);
    tracking->addAction("&MA", this, &MainWindow::enterMa);
    menuBar()->addAction("&Satellites", this, &MainWindow::openSatellites);
    menuBar()->addAction("&CAT", this, [this] {
        if (!m_catDialog) {
            radio::TSeiten::Hooks hooks;
            hooks.setTickInterval = [this](int ms) {
                m_engine.setTickInterval(ms);
                setTickRunning(m_engine.tickRunning());
            };
            hooks.resumeTick = [this] {
                if (m_engine.clock().mode == ClockMode::RealTime)
                    setTickRunning(true);
            };
            m_catDialog = new radio::TSeiten(m_tracker.radio(), hooks, this);
        }
        m_catDialog->refresh();
        m_catDialog->show();
    });
    menuBar()->addAction("&Rotor", this, [this] {
        if (!m_rotorDialog)
            m_rotorDialog = new rotor::THinweise(m_tracker.rotor(), m_session.folders.dataFolder, m_dialogs, this);
        m_rotorDialog->open();
    });
    menuBar()->addAction("&Mode", this, [this] {
        if (!m_modeDialog)
            m_modeDialog = new radio::TMode(m_tracker.radio(), this);
        m_modeDialog->refresh();
        m_modeDialog->show();
    });
    QMenu *help = menuBar()->addMenu("&?");
    QMenu *rotorHints = help->addMenu("Hints [Rotor]");
    connect(rotorHints, &QMenu::aboutToShow, this, [this, rotorHints] {
        rotorHints->clear();
        try {
            for (const rotor::RotorInterface &entry :
                 rotor::hintEntries(rotor::readInterfaceTable(m_session.folders.dataFolder))) {
                const QString readme = rotor::readmePath(entry, m_session.folders.programFolder);
                rotorHints->addAction(entry.name, this, [readme] { QDesktopServices::openUrl(QUrl::fromLocalFile(readme)); });
            }
        } catch (const platform::SettingsError &e) {
            rotorHints->addAction(QString::fromStdString(e.what()))->setEnabled(false);
        }
    });
    QMenu *setup = menuBar()->addMenu("S&etup");
    setup->addAction("&Rotor Setup", this, [this] {
        openSetup<rotor::TSatSetupRot>(m_tracker.rotor(), m_session, m_dialogs, this);
    });
    setup->addAction("R&adio Setup", this, [this] {
        openSetup<radio::TSatSetupRad>(radio::RadioSetup(m_tracker.radio().config(), m_session), m_session,
                                       m_dialogs, this);
    });
}

void MainWindow::connectCatalogue()
{
    catalogue::SelectionHooks selection;
    selection.stored = [this](const QString &group, const QString &file,
                              const std::vector<catalogue::SelectedSatellite> &list) {
        m_tracker.applySelection(group, file, list, m_selectionFromMenu);
        showSession();
    };
    selection.mainSatelliteChosen = [this](const QString &name) {
        m_tracker.chooseMainSatellite(name);
        refresh();
    };
    selection.closed = [this] {
        m_selectionFromMenu = false;
        if (m_engine.clock().mode == ClockMode::RealTime)
            setTickRunning(true);
    };
    m_catalogue->setSelectionHooks(selection);

    catalogue::GroupHooks groups;
    groups.activated = [this](const QString &group, const QString &file) {
        m_tracker.activateGroup(group, file);
        showSession();
    };
    m_catalogue->setGroupHooks(groups);

    connect(m_catalogue.get(), &catalogue::CatalogueWindows::elementDisplayRequested, this, [this] {
        if (m_engine.mainSatellite() <= 0)
            return;
        const bool wasRunning = m_engine.tickRunning();
        setTickRunning(false);
        m_catalogue->openElementDisplay(m_session.sourceFile, m_engine.mainSatellite(), m_session.orbitModel(),
                                        m_session.century, [this, wasRunning] {
                                            // The element sets were converted again: compute from them.
                                            m_engine.resetTrackingMemory();
                                            if (wasRunning)
                                                setTickRunning(true);
                                        });
    });
}

QString MainWindow::pickSourceFile()
{
    const QString mask = m_session.station.sourceMask;
    return QFileDialog::getOpenFileName(this, QString(), m_session.folders.dataFolder,
                                        "All files (*)" + QString(";;Kepler files (%1)").arg(mask));
}

void MainWindow::openSatellites()
{
    setTickRunning(false);
    m_selectionFromMenu = true;
    m_catalogue->openSelection();
}

void MainWindow::openElementFile()
{
    const QString file = pickSourceFile();
    if (file.isEmpty())
        return;
    setTickRunning(false);
    m_selectionFromMenu = true;
    m_catalogue->selection().start(m_session.currentGroup, file);
    m_catalogue->openSelection();
}

void MainWindow::enterMa()
{
    m_engine.enterMa();
    m_maDialog->reset();
    m_maDialog->show();
    refresh();
}

void MainWindow::returnToRealTime()
{
    m_maDialog->hide();
    m_engine.returnToRealTime();
    refresh();
}

void MainWindow::showSession()
{
    m_catalogue->selection().setFileMask(m_session.station.sourceMask);
    if (!m_session.sourceFile.isEmpty())
        m_catalogue->selection().start(m_session.currentGroup, m_session.sourceFile);
    setWindowTitle(m_session.currentGroup.isEmpty() ? QString(" Velkora") : m_session.windowTitle());
    m_configurationPanel->setText(" Confg. " + m_session.folders.configuration.romanNumeral() + " Grp. " +
                                  m_session.currentGroup);
    const QFileInfo source(m_session.sourceFile);
    m_elementsPanel->setText(" Keps: " + source.fileName() + " " +
                             source.lastModified().toString("dd.MM.yyyy hh:mm"));
    refresh();
    adjustSize();
    if (m_session.state == SessionState::Running && m_engine.trackingList().empty())
        m_catalogue->openSelection();
}

void MainWindow::setTickRunning(bool running)
{
    m_timer->setInterval(m_engine.tickInterval());
    if (running)
        m_timer->start();
    else
        m_timer->stop();
}

void MainWindow::tick()
{
    m_engine.tick();
    refresh();
}

void MainWindow::refresh()
{
    const TrackingView &view = m_engine.view();
    m_clock->setText(view.date + "\n" + view.time);
    m_satelliteLabel->setText(view.satelliteLabel);
    for (int k = 0; k < kLetters; ++k) {
        const LetterView &letter = view.letters[k];
        m_letters[k]->setEnabled(letter.enabled);
        m_letters[k]->setToolTip(letter.hint);
        m_letters[k]->setStyleSheet("QToolButton { " + background(letter.colour == LetterColour::White ? kWhite : kSilver) +
                                    " } QToolButton:disabled { color: gray; }");
    }
    for (const auto &[which, label] : m_mapSwitches) {
        const map::MapSwitchLabel state = map::mapSwitchLabel(which, m_session, *m_mapDisplay);
        label->setText(state.caption);
        label->setToolTip(state.hint);
        label->setEnabled(state.enabled);
    }
    const auto illumination = m_mapDisplay->illumination(m_engine.mainState());
    m_illumination->setVisible(illumination.has_value());
    if (illumination) {
        m_illumination->setText(illumination->text);
        m_illumination->setStyleSheet(QString("color: %1; background-color: %2;")
                                          .arg(illumination->foreground.name(), illumination->background.name()));
    }
    m_rotorSwitch->setText(m_tracker.rotor().rotorLabel());
    m_rotorSwitch->setStyleSheet(m_tracker.rotor().steering().labelColour() == rotor::RotorLabelColour::Yellow
                                     ? "background-color: yellow;"
                                     : QString());
    m_catSwitch->setText(m_tracker.radio().catOn() ? "C+" : "C-");
    const radio::FrequencyPanel &panel = m_tracker.radio().panel();
    m_frequencyLines->setText(panel.firstLine + "\n" + panel.secondLine);
    m_listHeader->setText(view.listHeader);
    m_listLine->setText(view.listLine);
    m_listLine->setStyleSheet(background(view.mainAboveHorizon ? kWhite : kSilver));
}

void MainWindow::quit()
{
    shutDown(QuitPath::QuitMenu);
    qApp->quit();
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    const WindowSize size = m_session.switches.effectiveWindowSize(m_session.dotsPerInch);
    const bool stretched = m_mapView->size() != map::viewSize(size);
    m_mapDisplay->setStretched(stretched);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    shutDown(QuitPath::WindowClose);
    event->accept();
}

void MainWindow::shutDown(QuitPath path)
{
    if (m_session.state == SessionState::ShuttingDown || m_session.state == SessionState::Ended)
        return;
    m_timer->stop();
    m_session.windowPosition.top = y();
    m_session.windowPosition.left = x();
    runShutdown(m_session, path, false, m_shutdownHooks);
}

} // namespace velkora::tracker
