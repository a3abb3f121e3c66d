/*
 * Reads and writes the 23 start-switch lines in one fixed order. apply walks a SettingsReader
 * through the lines in the same order that toLines writes them, so the two must change together. A
 * first read sets each switch's current state to its default. A re-read changes only the defaults
 * and held values, and an effective server switch that was off stays off.
 */
#include "tracker/StartSwitches.h"

#include "editions/EditionStartFile.h"
#include "platform/SettingsFile.h"

#include <algorithm>

namespace velkora::tracker {

namespace {

constexpr char kWindowSizeFlags[] = {'-', '/', '+', 'A', 'B'};

// The flag's index in kWindowSizeFlags is the WindowSize: for example, 'A' is index 3 and gives
// W4. Any other character gives W1.
WindowSize windowSizeOf(char flag)
{
    for (int i = 0; i < 5; ++i) {
        if (kWindowSizeFlags[i] == flag)
            return static_cast<WindowSize>(i);
    }
    return WindowSize::W1;
}

// Only '+' counts as on; '-' and any other character read as off.
bool on(char flag)
{
    return flag == '+';
}

// Applies the file's lines; withCurrent also moves the switches' current states.
void apply(StartSwitches &s, platform::SettingsReader &r, bool withCurrent)
{
    // Each call reads the next line, so the order of the calls below is the file's line order.
    const auto startSwitch = [&](Switch &sw) {
        sw.startDefault = on(r.flag());
        if (withCurrent)
            sw.current = sw.startDefault;
    };
    // The effective value follows the file here, and rereadLines then ands it with the effective
    // value from before.
    const auto held = [&](HeldSwitch &sw) {
        sw.stored = on(r.flag());
        sw.effective = sw.stored;
    };
    startSwitch(s.rotorControl);
    startSwitch(s.catControl);
    startSwitch(s.autoSelect);
    held(s.useRotorServer);
    s.windowSize = windowSizeOf(r.flag());
    startSwitch(s.multipleSatellites);
    s.centreFirst = on(r.flag());
    s.centreSecond = on(r.flag());
    s.mapRedrawSeconds = r.integer();
    startSwitch(s.zoom2);
    held(s.catThroughServer);
    startSwitch(s.sunLine);
    startSwitch(s.directionArrows);
    s.localTime = on(r.flag());
    startSwitch(s.subTone);
    s.radioSatelliteMode = on(r.flag());
    s.sgp8 = on(r.flag());
    s.countdownWithMap = on(r.flag());
    startSwitch(s.voiceAnnouncements);
    s.physicalMaps = on(r.flag());
    // Kept as the Options dialog keeps it; the stop timer counts milliseconds.
    s.autoTxStopSeconds = std::clamp(r.integer(), 0, StartSwitches::kMaxAutoTxStopSeconds);
    s.groundTrack = on(r.flag());
    s.dtrTogglesAntennas = on(r.flag());
}

} // namespace

StartSwitches StartSwitches::read(const QString &dataFolder)
{
    return fromLines(dataFolder + kFileName, platform::readLines(dataFolder + kFileName));
}

StartSwitches StartSwitches::fromLines(const QString &filePath, const QStringList &lines)
{
    StartSwitches switches;
    platform::SettingsReader reader(filePath, lines);
    apply(switches, reader, true);
    return switches;
}

void StartSwitches::reread(const QString &dataFolder)
{
    rereadLines(dataFolder + kFileName, platform::readLines(dataFolder + kFileName));
}

void StartSwitches::rereadLines(const QString &filePath, const QStringList &lines)
{
    platform::SettingsReader reader(filePath, lines);
    // Applying to a copy leaves this object unchanged when the reader throws partway through.
    StartSwitches fresh = *this;
    apply(fresh, reader, false);
    // A second instance keeps its forced-off servers.
    fresh.useRotorServer.effective = fresh.useRotorServer.effective && useRotorServer.effective;
    // The and also keeps a server off if it was off when the re-read began, for example from an
    // earlier '-', even when the file now says '+'.
    fresh.catThroughServer.effective = fresh.catThroughServer.effective && catThroughServer.effective;
    *this = fresh;
}

void StartSwitches::write(const QString &dataFolder) const
{
    editions::writeStartSwitchLines(*storage, dataFolder, toLines());
}

QStringList StartSwitches::toLines() const
{
    // Each boolean becomes '+' or '-', the same characters that on() reads back.
    const auto flag = [](bool on) { return QString(on ? '+' : '-'); };
    // Switches write their start default and held switches their stored value; the current and
    // effective states never reach the file.
    return {flag(rotorControl.startDefault),
            flag(catControl.startDefault),
            flag(autoSelect.startDefault),
            flag(useRotorServer.stored),
            QString(kWindowSizeFlags[static_cast<int>(windowSize)]),
            flag(multipleSatellites.startDefault),
            flag(centreFirst),
            flag(centreSecond),
            QString::number(mapRedrawSeconds),
            flag(zoom2.startDefault),
            flag(catThroughServer.stored),
            flag(sunLine.startDefault),
            flag(directionArrows.startDefault),
            flag(localTime),
            flag(subTone.startDefault),
            flag(radioSatelliteMode),
            flag(sgp8),
            flag(countdownWithMap),
            flag(voiceAnnouncements.startDefault),
            flag(physicalMaps),
            QString::number(autoTxStopSeconds),
            flag(groundTrack),
            flag(dtrTogglesAntennas)};
}

WindowSize StartSwitches::effectiveWindowSize(int dotsPerInch) const
{
    // The stored size is capped by enum order. For example, W5 with screenLimit W3 gives W3, while
    // windowSize itself stays W5.
    const WindowSize size = std::min(windowSize, screenLimit);
    // Only exactly 120 dots per inch lifts W1 to W2, and this is applied after the cap.
    return size == WindowSize::W1 && dotsPerInch == 120 ? WindowSize::W2 : size;
}

void StartSwitches::forceSecondInstance()
{
    useRotorServer.effective = false;
    catThroughServer.effective = false;
}

} // namespace velkora::tracker
