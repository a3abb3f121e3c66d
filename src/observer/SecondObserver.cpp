/*
 * Places a second observer from a typed locator and computes what it sees of a catalogue
 * satellite. normaliseLocatorInput cleans the field as it is typed. accept turns a 4- or
 * 6-character locator into a position and activates the observer. view then sets up the class's
 * own calculator for that position on each call and formats azimuth, elevation, range and squint
 * into one line.
 */
#include "observer/SecondObserver.h"

#include "orbit/Maidenhead.h"
#include "orbit/Squint.h"
#include "tracker/ListLine.h"

namespace velkora::observer {

namespace {

bool fitsLocatorPosition(QChar c, int position)
{
    if (position < 2)
        return c >= 'A' && c <= 'R';
    if (position < 4)
        return c >= '0' && c <= '9';
    return c >= 'A' && c <= 'X';
}

} // namespace

LocatorInput normaliseLocatorInput(const QString &typed)
{
    LocatorInput input;
    input.text = typed.trimmed().remove('-').toUpper();
    // Checking stops at the first bad character; e.g. ' jo-40 ' becomes 'JO40' without error.
    input.error = input.text.size() > 6;
    for (int i = 0; i < input.text.size() && !input.error; ++i)
        input.error = !fitsLocatorPosition(input.text[i], i);
    return input;
}

bool SecondObserver::accept(const QString &typed)
{
    QString locator = normaliseLocatorInput(typed).text;
    // 'JO40' becomes 'JO40LL'; texts of other lengths pass on and are refused below.
    if (locator.size() == 4)
        locator += "LL";
    const auto position = orbit::locatorToPosition(locator.toStdString());
    if (locator.size() != 6 || !position)
        return false;
    m_locator = locator;
    m_latitude = position->latitude;
    m_longitude = position->longitude;
    m_active = true;
    return true;
}

void SecondObserver::remove()
{
    m_active = false;
    m_locator.clear();
    m_latitude = kInactiveLatitude;
    m_longitude = kInactiveLongitude;
}

std::optional<SecondObserverView> SecondObserver::view(int satellite, double trackerTime, double propagationShift)
{
    if (!m_active || satellite < 1 || satellite > m_session.elements.count())
        return std::nullopt;
    // Everything but the position comes from the session's station, so altitude and the other
    // settings are the same as in the main view.
    tracker::StationSettings place = m_session.station;
    place.latitude = m_latitude;
    place.longitude = m_longitude;
    const orbit::ElementSet &set = m_session.elements.at(satellite);
    // Model, station and elements are set again on every call, so the calculator never computes
    // with the satellite or place of an earlier call.
    m_calculator.setModel(m_session.orbitModel());
    m_calculator.setStation(tracker::stationOf(place));
    m_calculator.load(set);
    tracker::TrackState state;
    if (!m_calculator.computeAt(trackerTime, propagationShift, state))
        return std::nullopt;

    orbit::SquintView squintView;
    squintView.elevation = state.elevation;
    squintView.azimuth = state.azimuth;
    squintView.distanceFromCentre = state.distanceFromCentre;
    squintView.stationLatitude = m_latitude;
    squintView.stationLongitude = m_longitude;
    squintView.trackerTime = trackerTime;
    squintView.propagationShift = propagationShift;
    const auto squint =
        orbit::squintAngle(orbit::prepareSquint(m_session.squintEntries, set, trackerTime), squintView);

    SecondObserverView result;
    result.line = " Az:" + tracker::formatOneDecimal(state.azimuth) + "  El:" +
                  tracker::formatOneDecimal(state.elevation) + "  Rge:" + tracker::formatWhole(state.range) +
                  (squint ? "  Sq:" + tracker::formatWhole(*squint) : QString("  Sq:---"));
    result.aboveHorizon = state.elevation > 0;
    return result;
}

std::optional<SecondObserverView> SecondObserver::view(const tracker::TrackingEngine &engine)
{
    return view(engine.mainSatellite(), engine.clock().trackerTime(), engine.clock().propagationShift());
}

} // namespace velkora::observer
