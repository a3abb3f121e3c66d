/*
 * Routes radio tuning from a main window. An application-wide event filter hands key presses for
 * widgets in that window to handleTuningKey before those widgets see them. stepPassband stops the
 * tick, sends the step and restarts a single-shot timer whose timeout ends the step. Quick
 * successive steps keep restarting that timer, so the tick resumes only after 300 ms with no step.
 */
#include "trackerapp/ui/RadioTuning.h"

#include "radio/RadioKeys.h"
#include "trackerapp/TrackerApp.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

namespace velkora::trackerapp {

namespace {

constexpr int kPassbandStepPauseMs = 300;

} // namespace

RadioTuning::RadioTuning(TrackerApp &tracker, QWidget &window, std::function<void()> refresh,
                         std::function<void(bool)> setTickRunning)
    : QObject(&window), m_tracker(tracker), m_window(window), m_refresh(std::move(refresh)),
      m_setTickRunning(std::move(setTickRunning)), m_stepTimer(new QTimer(this))
{
    // Installed on the application rather than the window, so key presses addressed to any child
    // widget pass through eventFilter first.
    qApp->installEventFilter(this);
    m_stepTimer->setSingleShot(true);
    connect(m_stepTimer, &QTimer::timeout, this, [this] {
        m_tracker.radio().passbandStepEnded();
        resumeTick();
    });
}

void RadioTuning::resumeTick()
{
    if (m_tracker.engine().clock().mode == tracker::ClockMode::RealTime)
        m_setTickRunning(true);
}

radio::CatTuningDialog::Hooks RadioTuning::catDialogHooks()
{
    radio::CatTuningDialog::Hooks hooks;
    // Applies the interval, then makes the window's tick match whether the engine now reports its
    // tick as running.
    hooks.setTickInterval = [this](int ms) {
        m_tracker.engine().setTickInterval(ms);
        m_setTickRunning(m_tracker.engine().tickRunning());
    };
    hooks.resumeTick = [this] { resumeTick(); };
    return hooks;
}

void RadioTuning::stepPassband(int hz)
{
    radio::RadioStation &radio = m_tracker.radio();
    // Without CAT nothing is sent: the tick keeps running and no timer starts.
    if (!radio.catOn())
        return;
    m_setTickRunning(false);
    radio.stepPassband(hz);
    m_stepTimer->start(kPassbandStepPauseMs);
    m_refresh();
}

bool RadioTuning::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    // Checking window() limits this to widgets of this window, so keys typed in dialogs or other
    // top-level windows pass through untouched.
    if (event->type() == QEvent::KeyPress && widget && widget->window() == &m_window) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (radio::handleTuningKey(m_tracker.radio(), key->key(), key->modifiers().testFlag(Qt::KeypadModifier),
                                   m_tracker.edition().features.receiverSteppers)) {
            m_refresh();
            // Returning true consumes the key, so the focused widget never receives it.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace velkora::trackerapp
