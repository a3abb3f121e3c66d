#pragma once
// The radio's tuning in a main window: the tuning keys reach the radio
// whatever has focus in the window, a passband step goes out at once while
// the tick waits until the user pauses, and the CAT dialog sets the tick.

#include "radio/ui/CatTuningDialog.h"

#include <QObject>

#include <functional>

class QTimer;
class QWidget;

namespace velkora::trackerapp {

class TrackerApp;

class RadioTuning : public QObject {
public:
    // refresh redraws the window after a key or a step; setTickRunning starts
    // or stops its tick.
    RadioTuning(TrackerApp &tracker, QWidget &window, std::function<void()> refresh,
                std::function<void(bool)> setTickRunning);

    void stepPassband(int hz);
    // For the CAT dialog: a new tick interval, and the tick again when it closes.
    radio::CatTuningDialog::Hooks catDialogHooks();

protected:
    // Seen before the focused widget: a step button would take the arrow keys to move the focus.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Only the real-time clock ticks by itself.
    void resumeTick();

    TrackerApp &m_tracker;
    QWidget &m_window;
    std::function<void()> m_refresh;
    std::function<void(bool)> m_setTickRunning;
    QTimer *m_stepTimer; // a passband step pauses the tick for 300 ms
};

} // namespace velkora::trackerapp
