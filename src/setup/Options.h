#pragma once
// The Options dialog's model. Its controls edit the tracker's start switches
// directly: the "next start" ones only the start defaults, the "at once" ones
// the values in force, each followed by its effect on the running tracker.
// Store writes SatStart.SQF; closing without it keeps what took effect.

#include "setup/OptionEffects.h"
#include "tracker/TrackerSession.h"

#include <QSize>
#include <QString>

namespace velkora::platform {
class DialogService;
}

namespace velkora::setup {

// The controls that take effect at the next start.
enum class StartOption {
    RotorControl,
    CatControl,
    AutoSelect,
    MultipleSatellites,
    SubTone,
    Zoom2,
    Sun,
    DirectionArrows,
    CountdownWithMap,
    VoiceAnnouncements,
    PhysicalMaps,
};

enum class MapCentre { Observer, GreenwichOrObserver2, Satellite };

struct TxStopLabel {
    QString text;
    bool warning = false; // shown in red
};

class Options {
public:
    static constexpr int kMaxTxStopSeconds = tracker::StartSwitches::kMaxAutoTxStopSeconds;
    static constexpr int kMinRedrawSeconds = 1;
    static constexpr int kMaxRedrawSeconds = 3600;

    Options(tracker::TrackerSession &session, platform::DialogService &dialogs, OptionEffects effects);

    // What the tracker tells the dialog before it is shown.
    void setScreen(int screenWidth, QSize workArea);
    void setSecondRadio(bool setUp);          // radio 2 is not "None"
    void setLocalTimeEnabled(bool enabled);   // off in preview and MA modes
    bool secondRadio() const { return m_secondRadio; }
    bool localTimeEnabled() const { return m_localTimeEnabled; }

    bool startOption(StartOption option) const;
    void setStartOption(StartOption option, bool on);

    bool localTime() const;
    void setLocalTime(bool on);               // ignored while disabled
    bool groundTrack() const;
    void setGroundTrack(bool continuous);

    tracker::WindowSize windowSize() const;
    bool windowSizeOffered(tracker::WindowSize size) const;
    // Takes the requested size or, when the screen does not allow it, the next
    // smaller one; returns the size taken.
    tracker::WindowSize chooseWindowSize(tracker::WindowSize requested);

    MapCentre centre() const;
    void setCentre(MapCentre centre);
    bool sgp8() const;
    void setSgp8(bool sgp8);
    int redrawSeconds() const;
    void setRedrawSeconds(int seconds);       // kept within kMinRedrawSeconds..kMaxRedrawSeconds
    int autoTxStopSeconds() const;
    void setAutoTxStopSeconds(int seconds);   // kept within 0..kMaxTxStopSeconds
    TxStopLabel txStopLabel() const;
    bool dtrTogglesAntennas() const;
    void setDtrTogglesAntennas(bool toggle);  // ignored without a second radio

    // Writes SatStart.SQF; a failure is reported and returns false.
    bool store();

private:
    tracker::StartSwitches &switches() { return m_session.switches; }
    const tracker::StartSwitches &switches() const { return m_session.switches; }
    tracker::WindowSize largestOffered(tracker::WindowSize requested) const;

    tracker::TrackerSession &m_session;
    platform::DialogService &m_dialogs;
    OptionEffects m_effects;
    int m_screenWidth = 0;
    QSize m_workArea;
    bool m_secondRadio = false;
    bool m_localTimeEnabled = true;
};

} // namespace velkora::setup
