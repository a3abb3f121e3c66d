#pragma once
// SatIni.SQF: the station file, 14 lines and an optional 15th.

#include "orbit/ObserverSite.h"

#include <QString>

#include <optional>

namespace velkora::tracker {

struct StationSettings {
    QString altitude;            // 1  metres, as text
    QString locator;             // 2  6-character grid locator
    double longitude = 0;        // 3  degrees, east positive
    double latitude = 0;         // 4  degrees, north positive
    int radio1Port = 0;          // 5  0 = none
    int catDelayMs = 0;          // 6
    int parallelPort = 1;        // 7  1..4
    int parallelPortDelay = 0;   // 8
    char turningPoint = 'S';     // 9  "S" or "N"
    double minimumElevation = 0; // 10 degrees
    int antennaCorrection1 = 0;  // 11 superseded by AntKorr.SQF, kept
    int antennaCorrection2 = 0;  // 12
    QString utcOffset;           // 13 whole hours -15..15 or "auto"
    QString sourceMask;          // 14 element file mask
    std::optional<QString> lastElementFile; // 15, may be absent

    static constexpr const char *kFileName = "SatIni.SQF";

    // Throws platform::SettingsError, also for an altitude that is no number,
    // a latitude outside -90..90, a longitude outside -180..360 (above 180:
    // west) and a UTC offset that is neither "auto" nor whole hours in -15..15.
    static StationSettings read(const QString &dataFolder);
    void write(const QString &dataFolder) const;

    bool utcOffsetIsAuto() const;
    // The offset in hours: the number on line 13, or for "auto" the given
    // difference of the PC's local time and UTC.
    double utcOffsetHours(double localMinusUtcHours) const;
};

// The station for the orbit geometry; an unreadable altitude puts it at sea level.
orbit::Station stationOf(const StationSettings &station);

// The PC's local time minus its UTC time now, in hours.
double systemUtcOffsetHours();

} // namespace velkora::tracker
