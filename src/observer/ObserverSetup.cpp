/*
 * Holds the Observer Setup values as texts, one per ObserverItem, and moves them between the
 * session's station and SatIni.SQF. load copies the session's station into the texts, and edit
 * runs each change through checkObserverEdit. The two conversions rewrite the locator text or the
 * position texts. store checks the locator, merges the texts into the station file's current
 * contents, and writes that file and the main window position; only then does it update the
 * session.
 */
#include "observer/ObserverSetup.h"

#include "orbit/Maidenhead.h"
#include "platform/SettingsFile.h"

namespace velkora::observer {

namespace {

QString twoDecimals(double value)
{
    return platform::formatReal(value, 2);
}

double signedLongitude(double longitude)
{
    // A longitude above 180, e.g. 351.37, becomes -8.63; values up to 180 pass unchanged.
    return longitude > 180 ? longitude - 360 : longitude;
}

} // namespace

QString invalidLocatorMessage(const QString &locator)
{
    return "The QTH locator " + locator + " is invalid,\ncorrect it, please.";
}

ObserverSetup::ObserverSetup(tracker::TrackerSession &session, platform::DialogService &dialogs)
    : m_session(session), m_dialogs(dialogs)
{
    load();
}

void ObserverSetup::load()
{
    const tracker::StationSettings &station = m_session.station;
    textOf(ObserverItem::Altitude) = station.altitude;
    textOf(ObserverItem::Locator) = station.locator;
    textOf(ObserverItem::Longitude) = platform::formatReal(signedLongitude(station.longitude));
    textOf(ObserverItem::Latitude) = platform::formatReal(station.latitude);
    textOf(ObserverItem::UtcOffset) = station.utcOffset;
    textOf(ObserverItem::SourceMask) = station.sourceMask;
    // Each load starts with the altitude selected, whatever was selected before.
    m_selected = ObserverItem::Altitude;
}

bool ObserverSetup::edit(ObserverItem item, const QString &text)
{
    const EditCheck check = checkObserverEdit(item, text);
    // An empty number field still writes '0' here, while the false result tells the caller to ask
    // for a correction.
    if (check.verdict != EditVerdict::Refused)
        textOf(item) = check.value;
    return check.verdict == EditVerdict::Accepted;
}

bool ObserverSetup::locatorToDegrees()
{
    const QString locator = text(ObserverItem::Locator);
    // Only a 6-character locator is converted; a shorter one counts as unconvertible.
    const auto position = locator.size() == 6 ? orbit::locatorToPosition(locator.toStdString()) : std::nullopt;
    if (!position)
        return false;
    if (!m_dialogs.askYesNo(platform::DialogKind::Confirmation, kLocatorToDegreesQuestion))
        return true;
    textOf(ObserverItem::Longitude) = twoDecimals(signedLongitude(position->longitude));
    textOf(ObserverItem::Latitude) = twoDecimals(position->latitude);
    return true;
}

void ObserverSetup::degreesToLocator()
{
    // A lone '-' or '.' counts as 0, so a half-typed position still yields a locator.
    const double longitude = observerNumber(text(ObserverItem::Longitude));
    const double latitude = observerNumber(text(ObserverItem::Latitude));
    textOf(ObserverItem::Locator) = QString::fromStdString(orbit::positionToLocator(latitude, longitude, 6));
}

tracker::StationSettings ObserverSetup::stationToStore() const
{
    // The other setup dialogs write their lines of the station file for the
    // next start without changing the session: keep what the file holds.
    tracker::StationSettings station = m_session.station;
    try {
        station = tracker::StationSettings::read(m_session.folders.dataFolder);
    } catch (const platform::SettingsError &) {
        // An unreadable file is replaced whole from the session's values.
    }
    station.altitude = text(ObserverItem::Altitude);
    station.locator = text(ObserverItem::Locator).toUpper();
    station.longitude = observerNumber(text(ObserverItem::Longitude));
    station.latitude = observerNumber(text(ObserverItem::Latitude));
    station.utcOffset = text(ObserverItem::UtcOffset);
    station.sourceMask = text(ObserverItem::SourceMask);
    return station;
}

bool ObserverSetup::store(int mainTop, int mainLeft)
{
    const QString locator = text(ObserverItem::Locator);
    // This check runs before anything is built or written, so a bad locator leaves both files and
    // the session unchanged.
    if (locator.size() != 6 || !orbit::isValidLocator(locator.toStdString())) {
        m_dialogs.warn(invalidLocatorMessage(locator));
        m_selected = ObserverItem::Locator;
        return false;
    }
    const tracker::StationSettings station = stationToStore();
    tracker::WindowPosition position = m_session.windowPosition;
    position.top = mainTop;
    position.left = mainLeft;
    try {
        // The session changes only after both writes succeed.
        station.write(m_session.folders.dataFolder);
        position.write(m_session.folders.dataFolder);
    } catch (const platform::SettingsError &e) {
        m_dialogs.error(QString::fromStdString(e.what()));
        return false;
    }
    tracker::StationSettings &current = m_session.station;
    // Only the six edited fields are copied, so other fields of the session's station keep their
    // values even when the file held different ones.
    current.altitude = station.altitude;
    current.locator = station.locator;
    current.longitude = station.longitude;
    current.latitude = station.latitude;
    current.utcOffset = station.utcOffset;
    current.sourceMask = station.sourceMask;
    m_session.windowPosition = position;
    // The hours in effect are recomputed from the new offset text, with the PC's offset supplied
    // for 'auto'.
    m_session.utcOffsetHours = current.utcOffsetHours(tracker::systemUtcOffsetHours());
    return true;
}

QString ObserverSetup::clockText(const QDateTime &now) const
{
    tracker::StationSettings entered;
    entered.utcOffset = text(ObserverItem::UtcOffset);
    // The PC's offset in seconds becomes hours for 'auto', e.g. 7200 gives 2.0. An entered '-5' at
    // 12:00 UTC shows 07:00.
    const double hours = entered.utcOffsetHours(now.offsetFromUtc() / 3600.0);
    const QDateTime shown = now.toUTC().addSecs(static_cast<qint64>(hours * 3600));
    return shown.toString("dd.MM.yyyy  hh:mm:ss");
}

} // namespace velkora::observer
