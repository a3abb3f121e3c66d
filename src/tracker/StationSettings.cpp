/*
 * Reads, checks and writes the station file line by line through the platform settings reader and
 * writer, in the same fixed order both ways. It also turns the station into an orbit station and a
 * UTC offset. read first fills every field, then refuses the whole file with a SettingsError that
 * cites a line when the altitude, longitude, latitude or UTC offset breaks its rule. stationOf
 * never fails: it falls back to sea level and then to a default station.
 */
#include "tracker/StationSettings.h"

#include "platform/SettingsFile.h"

#include <QDateTime>

namespace velkora::tracker {

namespace {

bool parseOffset(const QString &text, int &hours)
{
    bool ok = false;
    // Only whole hours pass after trimming: " 2 " gives 2, "2.5" fails toInt, and "16" fails the
    // range test. hours is written even when false is returned.
    hours = text.trimmed().toInt(&ok);
    return ok && hours >= -15 && hours <= 15;
}

// A station off the globe, or at a height that is no number, is refused by
// line rather than left to place the station somewhere else.
void checkStation(const StationSettings &s, const QString &path)
{
    auto refuse = [&path](int line, const QString &what) {
        throw platform::SettingsError(path, QString("line %1: %2").arg(line).arg(what));
    };
    double metres = 0;
    // A decimal comma is accepted by replacing it with a point in a copy. The field keeps the text
    // exactly as read.
    if (!platform::parseReal(QString(s.altitude).replace(',', '.'), metres))
        refuse(1, "the altitude \"" + s.altitude + "\" is not a number of metres");
    // Longitudes above 180 are western ones counted on eastwards.
    if (s.longitude < -180 || s.longitude > 360)
        refuse(3, "the longitude " + platform::formatReal(s.longitude) + " is outside -180..180");
    if (s.latitude < -90 || s.latitude > 90)
        refuse(4, "the latitude " + platform::formatReal(s.latitude) + " is outside -90..90");
}

} // namespace

StationSettings StationSettings::read(const QString &dataFolder)
{
    const QString path = dataFolder + kFileName;
    platform::SettingsReader r(path);
    StationSettings s;
    s.altitude = r.text();
    s.locator = r.text();
    s.longitude = r.real();
    s.latitude = r.real();
    s.radio1Port = r.integer();
    s.catDelayMs = r.integer();
    s.parallelPort = r.integer();
    s.parallelPortDelay = r.integer();
    s.turningPoint = r.flag();
    s.minimumElevation = r.real();
    s.antennaCorrection1 = r.integer();
    s.antennaCorrection2 = r.integer();
    s.utcOffset = r.text().trimmed();
    s.sourceMask = r.text();
    if (!r.atEnd())
        s.lastElementFile = r.text();

    checkStation(s, path);
    int hours = 0;
    if (!s.utcOffsetIsAuto() && !parseOffset(s.utcOffset, hours))
        throw platform::SettingsError(path, "line 13: \"" + s.utcOffset + "\" is not a UTC offset");
    return s;
}

void StationSettings::write(const QString &dataFolder) const
{
    platform::SettingsWriter w(dataFolder + kFileName);
    w.text(altitude)
        .text(locator)
        .real(longitude)
        .real(latitude)
        .integer(radio1Port)
        .integer(catDelayMs)
        .integer(parallelPort)
        .integer(parallelPortDelay)
        .flag(turningPoint)
        .real(minimumElevation)
        .integer(antennaCorrection1)
        .integer(antennaCorrection2)
        .text(utcOffset)
        .text(sourceMask);
    if (lastElementFile)
        w.text(*lastElementFile);
    // commit is called once, after all lines have been queued in the order read expects them.
    w.commit();
}

bool StationSettings::utcOffsetIsAuto() const
{
    return utcOffset.compare("auto", Qt::CaseInsensitive) == 0;
}

double StationSettings::utcOffsetHours(double localMinusUtcHours) const
{
    if (utcOffsetIsAuto())
        return localMinusUtcHours;
    int hours = 0;
    parseOffset(utcOffset, hours);
    return hours;
}

orbit::Station stationOf(const StationSettings &station)
{
    orbit::ObserverSite site;
    site.latitude = station.latitude;
    site.longitude = station.longitude;
    site.height = station.altitude.toStdString();
    // When the altitude text does not yield a station, the height is replaced by "0" and the call
    // is tried again. If that also fails, a default Station is returned.
    if (auto result = orbit::stationFromSite(site))
        return *result;
    site.height.assign(1, '0');
    return orbit::stationFromSite(site).value_or(orbit::Station{});
}

double systemUtcOffsetHours()
{
    // offsetFromUtc is in seconds. For example, 7200 gives 2.0 hours and 19800 gives 5.5 hours.
    return QDateTime::currentDateTime().offsetFromUtc() / 3600.0;
}

} // namespace velkora::tracker
