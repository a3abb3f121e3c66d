#pragma once
// What the radio tests do to a station the way the tracker does it: read its
// settings files and open its port, and run the frequency steps of one tick.

#include "radio/RadioStation.h"
#include "tracker/TrackState.h"

namespace velkora::radio {

inline void openStation(RadioStation &station, const QString &dataFolder)
{
    for (RadioSettingsFile &file : station.settingsReaders())
        file.read(dataFolder + file.fileName);
    station.openPort();
}

// One tick of the main satellite at the given range rate (km/s), display armed.
inline void tickStation(RadioStation &station, double rangeRate)
{
    tracker::TrackState state;
    state.rangeRate = rangeRate;
    station.computeDoppler(state);
    station.tuneRadio(true);
}

} // namespace velkora::radio
