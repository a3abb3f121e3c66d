#pragma once
// What Morvane's Options dialog edits: its switches at start (kept in the
// edition's start file, MorStart.SQF) and the rotor update options of its own
// rotor-options file. The rotor-server and CAT-server lines of the start file
// always carry the tracker's values; the start switches' storage sees to that.

#include "rotor/RotorSettings.h"
#include "tracker/StartSwitches.h"

#include <QString>

namespace velkora::morvane {

struct MorvaneOptions {
    bool rotorControl = false;
    bool catControl = false;
    bool autoSelect = false;
    bool localTime = false;
    bool subTone = false;
    bool sgp8 = false;
    bool announceRise = false;
    bool countdown = false; // "Ct" in place of "AL"

    rotor::UpdateMode updateMode = rotor::UpdateMode::Interval;
    int updateInterval = 10; // seconds
    int minimumChange = 5;   // degrees
    rotor::AzimuthRule azimuthRule = rotor::AzimuthRule::Constant;

    static constexpr int kMinInterval = 1, kMaxInterval = 600;
    static constexpr int kMinChange = 0, kMaxChange = 45;

    // What the program runs with now, as the dialog shows it.
    static MorvaneOptions of(const tracker::StartSwitches &switches, const rotor::RotorSettings &rotor);

    // "Store": the switches take the values and are written to their storage
    // file; the rotor options go to rotorOptionsFile (4 lines: mode, interval,
    // change, azimuth rule). Throws platform::SettingsError.
    void store(const QString &dataFolder, const QString &rotorOptionsFile, tracker::StartSwitches &switches) const;
};

} // namespace velkora::morvane
