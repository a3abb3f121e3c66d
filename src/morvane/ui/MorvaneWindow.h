#pragma once
// Morvane's main window: a fixed window with the top row of switches,
// frequencies and clock, and the list of the tracked satellites in place of
// the map. It shows the tracker's state and forwards the user's commands; it
// owns no tracking logic. Its ticks are shown through it; it has no map and no
// countdown.

#include "morvane/MorvaneList.h"
#include "morvane/MorvaneOptions.h"
#include "tracker/Shutdown.h"
#include "trackerapp/StationSwitches.h"
#include "trackerapp/TrackerApp.h"

#include <QMainWindow>

#include <memory>
#include <utility>
#include <vector>

class QLabel;
class QTimer;

namespace velkora::trackerapp {
class CatalogueRoute;
class ClockBox;
class FrequencyPanelView;
class LetterPanel;
class RadioTuning;
class StationDialogs;
class SwitchLabel;
}

namespace velkora::morvane {

class MorvaneListView;
class MorvaneOptionsDialog;

class MorvaneWindow : public QMainWindow, public trackerapp::TrackerView {
    Q_OBJECT
public:
    MorvaneWindow(trackerapp::TrackerApp &tracker, platform::DialogService &dialogs,
                  tracker::ShutdownHooks shutdownHooks, QWidget *parent = nullptr);
    ~MorvaneWindow() override;

    // Runs one tick of the core and shows its result.
    void tick();
    // Shows what start-up loaded: caption, list and letters.
    void showSession();
    // The file dialog of start-up when the group's element file is missing.
    QString pickSourceFile();
    // Starts or stops the periodic tick.
    void setTickRunning(bool running);
    // "&Quit": the orderly shutdown, then the program ends.
    void quit();

    // Line height of the list: 15 pixels, 18 at 120 dots per inch.
    static int lineHeight(int dotsPerInch);

    void showMessage(const QString &text) override;
    void beep() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *createTopRow();
    QWidget *createList();
    void createMenus();
    void connectCatalogue(platform::DialogService &dialogs);
    void openOptions();
    void storeOptions(const MorvaneOptions &options);
    void showInfo();
    void refresh();
    void shutDown(tracker::QuitPath path);

    trackerapp::TrackerApp &m_tracker;
    platform::DialogService &m_dialogs;
    tracker::TrackerSession &m_session;
    tracker::TrackingEngine &m_engine;
    tracker::ShutdownHooks m_shutdownHooks;
    MorvaneList m_list;
    std::unique_ptr<trackerapp::CatalogueRoute> m_catalogue;
    std::unique_ptr<trackerapp::StationDialogs> m_stationDialogs;
    MorvaneOptionsDialog *m_optionsDialog = nullptr;
    std::vector<std::pair<trackerapp::StationSwitch, trackerapp::SwitchLabel *>> m_switches;
    trackerapp::FrequencyPanelView *m_frequencies = nullptr;
    QLabel *m_station = nullptr;
    trackerapp::ClockBox *m_clock = nullptr;
    QLabel *m_header = nullptr;
    MorvaneListView *m_listView = nullptr;
    trackerapp::LetterPanel *m_letters = nullptr;
    QTimer *m_timer;     // the tick
    trackerapp::RadioTuning *m_tuning;
};

} // namespace velkora::morvane
