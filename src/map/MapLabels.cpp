/*
 * Builds the one-line map label of another satellite, showing its next event either as a time of
 * day or as a countdown from now.
 */
#include "map/MapLabels.h"

#include "tracker/TrackerClock.h"
#include "tracker/TrackingList.h"

#include <cmath>

namespace velkora::map {

QString satelliteMapLabel(const SatelliteMapLabel &label, tracker::PassDisplay display)
{
    const double shown = display == tracker::PassDisplay::Countdown ? label.eventTime - label.now : label.eventTime;
    const QString time = label.eventFound ? tracker::hoursMinutes(shown) : QString("-----");
    // The letter, a colon, the name, then " Los:" while up or " Aos:" otherwise, the time and a
    // space. maxE is rounded and padded to two digits, so 7.6 shows as 08.
    QString text = QString(tracker::letterChar(label.letter)) + ":" + label.name + (label.up ? " Los:" : " Aos:") +
                   time + " ";
    // A geostationary satellite has no passes to speak of.
    if (!label.geostationary)
        text += "maxE:" + QString::asprintf("%02ld", std::lround(label.maxElevation));
    return text;
}

} // namespace velkora::map
