#pragma once
// The label beside another satellite of the list on the map:
// "B:AO-7 Aos:12:34 maxE:45".

#include "tracker/ListLine.h"

#include <QString>

namespace velkora::map {

struct SatelliteMapLabel {
    int letter = 0;            // 0-based position in the tracking list
    QString name;
    bool up = false;           // elevation at or above 0
    bool eventFound = true;    // no event within the search (or geostationary): "-----"
    double eventTime = 0;      // tracker days: LOS while up, else AOS
    double now = 0;            // tracker days
    double maxElevation = 0;   // degrees, of the pass
    bool geostationary = false;
};

QString satelliteMapLabel(const SatelliteMapLabel &label, tracker::PassDisplay display);

} // namespace velkora::map
