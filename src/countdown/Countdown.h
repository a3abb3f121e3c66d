#pragma once
// The AOS countdown: its settings, whether it is active, the events of the
// tracking list's satellites and the lines the window shows. Searches run on
// a calculator of their own, so the tracking engine's state is never touched.

#include "countdown/CountdownList.h"
#include "countdown/CountdownSettings.h"
#include "tracker/TrackingEngine.h"

#include <QPoint>
#include <QRect>

#include <optional>
#include <vector>

namespace velkora::countdown {

class Countdown {
public:
    Countdown(const tracker::TrackerSession &session, const tracker::TrackingEngine &engine,
              const tracker::ClockSource &clockSource);

    // Reads CountDownPos.SQF from the data folder; throws platform::SettingsError.
    void load();
    const CountdownSettings &settings() const { return m_settings; }
    // The check boxes and offset arrows change the settings in memory only.
    void setOpenAtStart(bool on) { m_settings.openAtStart = on; }
    void setAttached(bool on) { m_settings.attached = on; }
    void setOffset(int pixels);

    bool active() const { return m_active; }
    // Makes the countdown active (for the rest of the run) and computes it.
    void open();
    // Searches the next event of every tracking-list satellite from now.
    void recompute();
    const std::vector<CountdownEntry> &entries() const { return m_entries; }

    // Tracker time now: the live clock in real time, the moved clock in preview and MA.
    double now() const;
    std::vector<CountdownLine> lines(double now) const;

    // The minimum elevation while active; the tick recomputes when a satellite crosses it.
    std::optional<double> threshold() const;

    // Takes the window's place and the minimum elevation, recomputes, then
    // writes the file; throws platform::SettingsError when it cannot be written.
    void store(int top, int left, int minimumElevation);
    // The sort choice takes effect at once.
    void setSort(bool byLetters);

    // Top-left of the attached window, beside the main window's frame.
    QPoint attachedPosition(const QRect &mainFrame) const;

private:
    const tracker::TrackerSession &m_session;
    const tracker::TrackingEngine &m_engine;
    const tracker::ClockSource &m_clockSource;
    CountdownSettings m_settings;
    bool m_active = false;
    std::vector<CountdownEntry> m_entries;
};

} // namespace velkora::countdown
