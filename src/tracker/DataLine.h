#pragma once
// The data line other programs read: name, azimuth, elevation, corrected
// frequencies with their modes, and mean anomaly of the main satellite.

#include "tracker/AdvancedOptions.h"

#include <QLocale>
#include <QString>

namespace velkora::tracker {

struct DataLineInput {
    QString name;
    double azimuth = 0;      // degrees, without antenna corrections
    double elevation = 0;    // degrees
    double meanAnomaly = 0;  // 0..256
    double uplinkKHz = 0;    // corrected; 0 without an uplink
    double downlinkKHz = 0;  // corrected; 0 without frequency data
    QString uplinkMode, downlinkMode;
    double uplinkConverterKHz = 0, downlinkConverterKHz = 0;
    bool flipped = false;    // flip mode on and this pass flipped
    bool overlap450 = false; // flip mode off, 450-degree option on, overlap pass
};

inline constexpr const char *kNoSatellite = "** NO SATELLITE **\n";

// The line as published; the angles carry the locale's decimal separator.
QString formatDataLine(const DataLineInput &input, const AdvancedOptions &options,
                       const QLocale &locale = QLocale::system());

} // namespace velkora::tracker
