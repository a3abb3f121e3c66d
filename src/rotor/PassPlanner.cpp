#include "rotor/PassPlanner.h"

#include <cmath>
#include <optional>

namespace velkora::rotor {

namespace {

constexpr double kSecond = 1.0 / 86400;
constexpr double kMinimumMeanMotion = 6.4; // revolutions a day

// Longitude distance of the sub-satellite point from the station, 0..180.
double longitudeDistance(double stationLongitude, double satelliteLongitude)
{
    const double longitude = satelliteLongitude > 180 ? satelliteLongitude - 360 : satelliteLongitude;
    double d = std::abs(stationLongitude - longitude);
    return d > 180 ? 360 - d : d;
}

// Walks from the closest approach in longitude over the pass. The walk is bounded
// by the pass (AOS to LOS); leaving it counts like a propagation failure and ends
// the search where it stands.
class MeridianSearch {
public:
    MeridianSearch(tracker::SatelliteCalculator &calculator, const PlanInput &input)
        : m_calculator(calculator), m_input(input), m_time(input.pass.aosTime)
    {
        m_ok = compute(m_time, m_state);
    }

    // Steps while the distance does not increase; stops at the first step at
    // which it does (that step is kept, as the later searches start from it).
    void walk(double stepSeconds)
    {
        double distance = distanceOf(m_state);
        while (m_ok) {
            const double next = m_time + stepSeconds * kSecond;
            tracker::TrackState state;
            if (!inBounds(next) || !compute(next, state)) {
                m_ok = false;
                return;
            }
            m_time = next;
            m_state = state;
            const double d = distanceOf(state);
            if (d > distance)
                return;
            distance = d;
        }
    }

    void stepTo(double stepSeconds)
    {
        const double next = m_time + stepSeconds * kSecond;
        tracker::TrackState state;
        if (m_ok && inBounds(next) && compute(next, state)) {
            m_time = next;
            m_state = state;
        }
    }

    bool found() const { return m_foundAny; }
    double latitude() const { return m_state.latitude; }

private:
    bool compute(double time, tracker::TrackState &state)
    {
        const bool ok = m_calculator.computeAt(time, m_input.propagationShift, state);
        m_foundAny = m_foundAny || ok;
        return ok;
    }
    bool inBounds(double time) const
    {
        return time >= m_input.pass.aosTime - 60 * kSecond && time <= m_input.pass.losTime + 60 * kSecond;
    }
    double distanceOf(const tracker::TrackState &state) const
    {
        return longitudeDistance(m_input.stationLongitude, state.longitude);
    }

    tracker::SatelliteCalculator &m_calculator;
    const PlanInput &m_input;
    double m_time;
    tracker::TrackState m_state;
    bool m_ok = false;
    bool m_foundAny = false;
};

} // namespace

void planPass(tracker::SatelliteCalculator &calculator, const PlanInput &input, const RotorSettings &settings,
              PassPlan &plan)
{
    if (!settings.flip && !settings.rotor450)
        return;
    if (input.set == nullptr || input.set->meanMotionRevPerDay < kMinimumMeanMotion)
        return;
    plan = PassPlan{};
    const double a = input.pass.aosAzimuth;
    const double b = input.pass.losAzimuth;
    if ((a < 180 && b < 180) || (a > 180 && b > 180))
        return;

    calculator.load(*input.set);
    MeridianSearch search(calculator, input);
    search.walk(60);
    search.walk(-15);
    search.walk(5);
    search.stepTo(-5);
    if (!search.found())
        return;

    if (input.turningPoint == 'N' && search.latitude() > input.stationLatitude) {
        plan.flip = true;
        plan.overlap = a < 90 || b < 90;
    } else if (input.turningPoint == 'S' && search.latitude() < input.stationLatitude) {
        plan.flip = true;
    }
}

} // namespace velkora::rotor
