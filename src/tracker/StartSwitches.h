#pragma once
// SatStart.SQF: the start switches, 23 lines. Some switches keep a start
// default (what the file says and the Options dialog edits) beside the current
// state (what clicking the switch label changes); the file gets the default.

#include "editions/Edition.h"

#include <QString>
#include <QStringList>

namespace velkora::tracker {

struct Switch {
    bool startDefault = false;
    bool current = false;

    void setStartDefault(bool on) { startDefault = on; }
    void toggle() { current = !current; }
};

// A value held as read (or as last stored by a setup dialog) beside the value in
// effect, which a second instance forces off.
struct HeldSwitch {
    bool stored = false;
    bool effective = false;
};

enum class WindowSize { W1, W2, W3, W4, W5 };

struct StartSwitches {
    Switch rotorControl;          // 1  R
    Switch catControl;            // 2  C
    Switch autoSelect;            // 3  A
    HeldSwitch useRotorServer;    // 4
    WindowSize windowSize = WindowSize::W1; // 5  "-" "/" "+" "A" "B"
    Switch multipleSatellites;    // 6  M
    bool centreFirst = true;      // 7  map centring, first flag
    bool centreSecond = true;     // 8  map centring, second flag
    int mapRedrawSeconds = 60;    // 9
    Switch zoom2;                 // 10 Z1/Z2
    HeldSwitch catThroughServer;  // 11
    Switch sunLine;               // 12 S
    Switch directionArrows;       // 13 D
    bool localTime = false;       // 14 U/L
    Switch subTone;               // 15 T0/T1
    bool radioSatelliteMode = false; // 16
    bool sgp8 = false;            // 17 orbit model "+" SGP8/SDP8
    bool countdownWithMap = false;   // 18 Ct / AL
    Switch voiceAnnouncements;    // 19 (the speech dialog switches it for the running program)
    bool physicalMaps = false;    // 20 BM / Pl
    int autoTxStopSeconds = 0;    // 21 below 1: off; read within 0..kMaxAutoTxStopSeconds
    static constexpr int kMaxAutoTxStopSeconds = 180; // the Options dialog's bound
    bool groundTrack = false;     // 22 G+/G-
    bool dtrTogglesAntennas = false; // 23 "+" toggle antennas, "-" feed a CAT interface

    static constexpr const char *kFileName = "SatStart.SQF";
    // The file the switches are stored in: the tracker's, or an edition's own
    // one that maps its lines onto the tracker's.
    const editions::StartFile *storage = &editions::trackerEdition().files.startSwitches;

    // Reads the file; every switch's current state starts at its start default.
    // Throws platform::SettingsError.
    static StartSwitches read(const QString &dataFolder);
    // The same from the file's lines (filePath names them in errors).
    static StartSwitches fromLines(const QString &filePath, const QStringList &lines);
    // Re-reads the file into the start defaults and held values only, leaving the
    // current states of the switches as they are.
    void reread(const QString &dataFolder);
    void rereadLines(const QString &filePath, const QStringList &lines);
    // Writes the storage file.
    void write(const QString &dataFolder) const;
    // The 23 lines the file gets.
    QStringList toLines() const;

    // The largest size the screen the window opens on can hold; a larger
    // stored size is used as this one and stays in the file for a larger screen.
    WindowSize screenLimit = WindowSize::W5;

    // The window size in use: no larger than the screen holds; W1 on a screen
    // of 120 dots per inch becomes W2.
    WindowSize effectiveWindowSize(int dotsPerInch) const;
    // A second instance never uses the rotor server or the CAT server.
    void forceSecondInstance();
};

} // namespace velkora::tracker
