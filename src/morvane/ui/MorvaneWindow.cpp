/*
 * Builds Morvane's window and ties it to the tracker core. The constructor lays out the menus, the
 * top row, a gray header and the list with its letter column, then places the window and creates
 * the station dialogs and the catalogue route. The top row holds the station label, one label per
 * station switch of the edition, the frequency panel and the clock. Each tick runs the tracker,
 * updates MorvaneList and calls refresh. refresh redraws everything from the engine's view and the
 * session, then hands the timer to followTickRequest. Shutdown runs at most once per session
 * state, from Quit or from closing the window.
 */
#include "morvane/ui/MorvaneWindow.h"

#include "morvane/MorvaneCaption.h"
#include "morvane/MorvaneListLine.h"
#include "morvane/ui/MorvaneListView.h"
#include "platform/ui/PlaceOnScreen.h"
#include "trackerapp/ui/CatalogueRoute.h"
#include "trackerapp/ui/ClockBox.h"
#include "trackerapp/ui/FrequencyPanelView.h"
#include "trackerapp/ui/LetterPanel.h"
#include "trackerapp/ui/MainWindowFonts.h"
#include "trackerapp/ui/RadioTuning.h"
#include "trackerapp/ui/StationDialogs.h"
#include "trackerapp/ui/SwitchLabel.h"
#include "trackerapp/ui/TickMessage.h"
#include "trackerapp/ui/TickTimer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <QVBoxLayout>

namespace velkora::morvane {

using trackerapp::StationSwitch;

namespace {

// The tracker's switches that Morvane has, in the order of its top row.
constexpr int kLines = tracker::kLetters;
// The frequency panel in the layout of the smallest map window, which Morvane's row matches.
constexpr int kFrequencyLayoutState = 1;

} // namespace

int MorvaneWindow::lineHeight(int dotsPerInch)
{
    // For example, 96 dots per inch gives 15 pixels, while 120 or 144 give 18.
    return dotsPerInch >= 120 ? 18 : 15;
}

// m_list is built from m_session and m_engine, which are declared, and so initialized, before it.
// Moving those declarations below m_list would give it unbound references.
MorvaneWindow::MorvaneWindow(trackerapp::TrackerApp &tracker, platform::DialogService &dialogs,
                             tracker::ShutdownHooks shutdownHooks, QWidget *parent)
    : QMainWindow(parent), m_tracker(tracker), m_dialogs(dialogs), m_session(tracker.session()),
      m_engine(tracker.engine()), m_shutdownHooks(std::move(shutdownHooks)), m_list(m_session, m_engine),
      m_timer(new QTimer(this)),
      m_tuning(new trackerapp::RadioTuning(tracker, *this, [this] { refresh(); },
                                           [this](bool running) { setTickRunning(running); }))
{
    setWindowTitle(" Morvane");
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    // The menu actions reach m_catalogue and m_stationDialogs only when triggered. That is why the
    // menus can be built before those objects are created further down.
    createMenus();

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(4, 2, 4, 4);
    layout->setSpacing(2);
    layout->addWidget(createTopRow());
    m_header = new QLabel(morvaneListHeader(), central);
    m_header->setObjectName("lblHeader");
    m_header->setFont(trackerapp::fixedFont(10, m_session.dotsPerInch, true));
    m_header->setStyleSheet("background-color: gray; color: white;");
    layout->addWidget(m_header);
    layout->addWidget(createList());
    setCentralWidget(central);

    // The position is the one in the session, which shutDown stores there from x() and y().
    platform::placeOnScreen(*this, m_session.windowPosition.left, m_session.windowPosition.top);
    connect(m_timer, &QTimer::timeout, this, &MorvaneWindow::tick);
    m_stationDialogs = std::make_unique<trackerapp::StationDialogs>(tracker, dialogs, *m_tuning, *this, false);
    connectCatalogue(dialogs);

    // A fixed window: the top row, the header and twelve lines, nothing cut off.
    setFixedSize(sizeHint());
}

MorvaneWindow::~MorvaneWindow() = default;

void MorvaneWindow::showMessage(const QString &text)
{
    trackerapp::warnAfterTick(*this, m_dialogs, text);
}

void MorvaneWindow::beep()
{
    QApplication::beep();
}

QWidget *MorvaneWindow::createTopRow()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    m_station = new QLabel(row);
    m_station->setObjectName("lblQTH");
    m_station->setFont(trackerapp::fixedFont(8, m_session.dotsPerInch, true));
    // The locator is read with the station at the first showing, after the row is laid out.
    m_station->setMinimumWidth(m_station->fontMetrics().horizontalAdvance("QTH: JN58SD") + 4);
    layout->addWidget(m_station);
    // One label is made for each station switch of the edition, in the edition's order. m_switches
    // keeps each switch with its label so that refresh can restate every label.
    for (StationSwitch which : m_tracker.edition().stationSwitches) {
        auto *label = new trackerapp::SwitchLabel(
            trackerapp::stationSwitchLabel(which, m_tracker, m_tracker.clockModes()).name, row);
        label->setFont(trackerapp::fixedFont(8, m_session.dotsPerInch, true));
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance("CW-") + 6);
        connect(label, &trackerapp::SwitchLabel::clicked, this, [this, which] {
            trackerapp::clickStationSwitch(which, m_tracker, m_tracker.clockModes(), *this);
            refresh();
        });
        layout->addWidget(label);
        m_switches.emplace_back(which, label);
    }
    // Stretch 1 gives the frequency panel all the spare width of the row; the clock keeps its own
    // width and sits at the top.
    m_frequencies = new trackerapp::FrequencyPanelView(kFrequencyLayoutState, m_session.dotsPerInch,
                                                       [this](int hz) { m_tuning->stepPassband(hz); }, row);
    layout->addWidget(m_frequencies, 1);
    m_clock = new trackerapp::ClockBox(m_session.dotsPerInch, row);
    layout->addWidget(m_clock, 0, Qt::AlignTop);
    return row;
}

QWidget *MorvaneWindow::createList()
{
    // Each letter cell is two pixels wider than a list line and exactly as tall, so letter k lines
    // up with line k.
    const int height = lineHeight(m_session.dotsPerInch);
    auto *panel = new QWidget(this);
    auto *layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    // One letter beside each line.
    m_letters = new trackerapp::LetterPanel(1, 0, trackerapp::fixedFont(8, m_session.dotsPerInch, true),
                                            QSize(height + 2, height), panel);
    connect(m_letters, &trackerapp::LetterPanel::chosen, this, [this](int letter) {
        m_tracker.selectByLetter(letter);
        refresh();
    });
    layout->addWidget(m_letters);
    // The view's height is fixed at kLines lines: at 96 dots per inch each line is 15 pixels tall.
    m_listView = new MorvaneListView(m_session.dotsPerInch, height, kLines, panel);
    layout->addWidget(m_listView, 1, Qt::AlignTop);
    return panel;
}

void MorvaneWindow::connectCatalogue(platform::DialogService &dialogs)
{
    trackerapp::CatalogueRouteHooks hooks;
    // Storing a selection or activating a group reloads the whole session display through
    // showSession. Choosing a main satellite only refreshes, and closing the selection restarts
    // the tick.
    hooks.selectionStored = [this] { showSession(); };
    hooks.groupActivated = [this] { showSession(); };
    hooks.mainSatelliteChosen = [this] { refresh(); };
    hooks.selectionClosed = [this] { setTickRunning(true); };
    hooks.setTickRunning = [this](bool running) { setTickRunning(running); };
    m_catalogue = std::make_unique<trackerapp::CatalogueRoute>(m_tracker, dialogs, std::move(hooks), this);
}

QString MorvaneWindow::pickSourceFile()
{
    return m_catalogue->pickSourceFile();
}

void MorvaneWindow::showSession()
{
    // refresh comes last, so it shows the list after the reset.
    m_catalogue->followSession();
    m_list.reset();
    refresh();
}

void MorvaneWindow::setTickRunning(bool running)
{
    trackerapp::setTickTimer(*m_timer, m_engine, running);
}

void MorvaneWindow::tick()
{
    // The window passes itself as the TrackerView, so the core's messages and beeps arrive at
    // showMessage and beep. The list is updated after the core's tick so that it reads the new
    // state.
    m_tracker.tick(*this);
    m_list.update();
    refresh();
}

void MorvaneWindow::refresh()
{
    const tracker::TrackingView &view = m_engine.view();
    m_clock->showTime(view);
    m_station->setText("QTH: " + m_session.station.locator);
    const int main = m_engine.mainSatellite();
    // A main satellite exists only when the number is above 0; otherwise the caption gets an empty
    // name.
    const QString mainName = main > 0 ? QString::fromLatin1(m_session.elements.at(main).name.c_str()) : QString();
    setWindowTitle(morvaneCaption(m_tracker.radio().config().brand, m_session.currentGroup, mainName));
    m_letters->showLetters(view.letters);
    for (const auto &[which, label] : m_switches)
        label->showState(trackerapp::stationSwitchLabel(which, m_tracker, m_tracker.clockModes()));
    // The frequency panel is told the values are computable only when the main satellite's
    // elements can be computed.
    m_frequencies->show(m_tracker.radio().panel(), !m_engine.mainUncomputable());
    m_listView->showRows(m_list.rows());
    // This comes after all the widgets are updated, so whether the timer starts or stops depends
    // on the state after this refresh.
    trackerapp::followTickRequest(*m_timer, m_engine);
}

void MorvaneWindow::quit()
{
    shutDown(tracker::QuitPath::QuitMenu);
    qApp->quit();
}

void MorvaneWindow::closeEvent(QCloseEvent *event)
{
    shutDown(tracker::QuitPath::WindowClose);
    event->accept();
}

void MorvaneWindow::shutDown(tracker::QuitPath path)
{
    // This check keeps a second request from running the shutdown again once the session is
    // shutting down or has ended, for instance closeEvent arriving after quit.
    if (m_session.state == tracker::SessionState::ShuttingDown || m_session.state == tracker::SessionState::Ended)
        return;
    // The timer stops first so no tick runs during shutdown. The window position is stored in the
    // session before runShutdown is called.
    m_timer->stop();
    m_session.windowPosition.top = y();
    m_session.windowPosition.left = x();
    runShutdown(m_session, path, false, m_shutdownHooks);
}

} // namespace velkora::morvane
