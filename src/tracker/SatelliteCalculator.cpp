/*
 * Turns the working element set into a station view at one tracker time. The tracker time becomes
 * a Julian date, the propagator gives position and velocity, and the look angles and sub-satellite
 * point are converted to degrees for the TrackState. squintOf only repacks a computed state and
 * the station's position for the squint geometry.
 */
#include "tracker/SatelliteCalculator.h"

#include "orbit/DerivedElements.h"
#include "orbit/LookAngles.h"
#include "orbit/OrbitTime.h"
#include "orbit/SubSatellitePoint.h"

#include <cmath>

namespace velkora::tracker {

namespace {

constexpr double kDegrees = 180.0 / orbit::kPi;

// Gives longitudes above 180 degrees east as negative ones. For example, 3.5 radians is about
// 200.5 degrees and becomes about -159.5.
double signedLongitude(double radiansEast)
{
    const double degrees = radiansEast * kDegrees;
    return degrees > 180 ? degrees - 360 : degrees;
}

} // namespace

bool SatelliteCalculator::computeAt(double trackerTime, double propagationShift, TrackState &state)
{
    // The shift is taken off the Julian date used for propagation. MA phase and orbit number get
    // the unshifted tracker time, with the shift passed to them separately.
    const double jd = trackerTime + orbit::kTrackerEpochJD - propagationShift;
    if (!m_usable)
        return false;
    const auto vectors = m_propagator.propagate(jd);
    // Every failure returns before any field of state is written, so the caller's state keeps its
    // earlier values.
    if (!vectors || !orbit::stateIsPhysical(vectors->position, vectors->velocity))
        return false;
    const auto look = orbit::lookAngles(m_station, vectors->position, vectors->velocity, jd);
    const auto point = orbit::subSatellitePoint(vectors->position, jd);
    if (!look || !point)
        return false;

    const orbit::ElementSet &set = m_propagator.workingSet();
    state.azimuth = look->azimuth * kDegrees;
    state.elevation = look->elevation * kDegrees;
    state.range = look->range;
    state.rangeRate = look->rangeRate;
    state.latitude = point->latitude * kDegrees;
    state.longitude = signedLongitude(point->longitude);
    state.altitude = point->height;
    state.distanceFromCentre = point->distanceFromCentre;
    state.meanAnomaly = orbit::maPhase(set, trackerTime, propagationShift);
    state.orbitNumber = orbit::orbitNumber(set, trackerTime, propagationShift);
    return true;
}

std::optional<double> squintOf(const orbit::SquintState &squint, const TrackState &state,
                               const StationSettings &station, double trackerTime, double propagationShift)
{
    orbit::SquintView view;
    view.elevation = state.elevation;
    view.azimuth = state.azimuth;
    view.distanceFromCentre = state.distanceFromCentre;
    view.stationLatitude = station.latitude;
    view.stationLongitude = station.longitude;
    view.trackerTime = trackerTime;
    view.propagationShift = propagationShift;
    return orbit::squintAngle(squint, view);
}

} // namespace velkora::tracker
