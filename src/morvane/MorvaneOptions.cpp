/*
 * Converts between the settings the program runs with and the values of the Options dialog, and
 * writes the dialog's values back to disk. `of` copies the start defaults of the start switches
 * and the rotor settings, rounding the rotor's interval and change to whole numbers inside the
 * dialog's bounds. `store` changes a copy of the switches and writes it, then writes the rotor
 * options to their own file. Only after both writes does it replace the caller's switches, so if
 * either write throws, the caller keeps its old switches.
 */
#include "morvane/MorvaneOptions.h"

#include "platform/SettingsFile.h"

#include <algorithm>
#include <cmath>

namespace velkora::morvane {

MorvaneOptions MorvaneOptions::of(const tracker::StartSwitches &s, const rotor::RotorSettings &rotor)
{
    MorvaneOptions o;
    o.rotorControl = s.rotorControl.startDefault;
    o.catControl = s.catControl.startDefault;
    o.autoSelect = s.autoSelect.startDefault;
    o.localTime = s.localTime;
    o.subTone = s.subTone.startDefault;
    o.sgp8 = s.sgp8;
    o.announceRise = s.voiceAnnouncements.startDefault;
    o.countdown = s.countdownWithMap;
    o.updateMode = rotor.mode;
    // The dialog's up/downs hold whole numbers within their bounds.
    o.updateInterval = std::clamp(static_cast<int>(std::lround(rotor.updateInterval)), kMinInterval, kMaxInterval);
    // std::lround rounds half away from zero before the clamp: a change of 2.5 degrees becomes 3,
    // and 47.6 becomes 48, which the clamp brings down to 45.
    o.minimumChange = std::clamp(static_cast<int>(std::lround(rotor.minimumChange)), kMinChange, kMaxChange);
    o.azimuthRule = rotor.rule;
    return o;
}

void MorvaneOptions::store(const QString &dataFolder, const QString &rotorOptionsFile,
                           tracker::StartSwitches &switches) const
{
    tracker::StartSwitches stored = switches;
    stored.rotorControl.setStartDefault(rotorControl);
    stored.catControl.setStartDefault(catControl);
    stored.autoSelect.setStartDefault(autoSelect);
    stored.localTime = localTime;
    stored.subTone.setStartDefault(subTone);
    stored.sgp8 = sgp8;
    stored.voiceAnnouncements.setStartDefault(announceRise);
    stored.countdownWithMap = countdown;
    stored.write(dataFolder);
    // The file gets four lines in fixed order. Any update mode other than Interval is written as
    // 'w', and any rule other than Constant as 'g'.
    platform::SettingsWriter(dataFolder + "/" + rotorOptionsFile)
        .flag(updateMode == rotor::UpdateMode::Interval ? 'i' : 'w')
        .integer(updateInterval)
        .integer(minimumChange)
        .flag(azimuthRule == rotor::AzimuthRule::Constant ? 'k' : 'g')
        .commit();
    // Only what was written takes effect.
    switches = stored;
}

} // namespace velkora::morvane
