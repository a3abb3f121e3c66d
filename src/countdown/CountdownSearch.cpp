/*
 * Finds a satellite's next countdown event by stepping an elevation function forward in time.
 * searchEvent picks a coarse step from the orbit's size. From the elevation now, it runs los when
 * the satellite is above the minimum, or aos when it is at or below it; both give up after
 * kSearchSpanDays. A crossing is found by stepping past it, backing up one step and shrinking the
 * step, three times over. An elevation that cannot be computed partway is thrown as NoElevation
 * and turned into an empty event.
 */
#include "countdown/CountdownSearch.h"

#include "tracker/PassPrediction.h"

#include <algorithm>

namespace velkora::countdown {

namespace {

// One minute in days; the coarse step is this, or fifteen times it.
constexpr double kMinute = 1.0 / 1440;
constexpr double kHalfMinute = 30.0 / 86400;
// Each refinement multiplies the step by 0.2. A 15-minute step becomes 3 minutes and then 36
// seconds, so after three crossings the result lies within 36 seconds before the crossing; with a
// 1-minute step it lies within 2.4 seconds.
constexpr double kRefinement = 0.2;
constexpr int kRefinements = 3;
// At the peak the step is divided by 12: 15 minutes become 1.25 minutes.
constexpr double kPeakStepDivisor = 12;

// Thrown out of a search when the orbit cannot be computed; it ends with no event.
struct NoElevation {};

// Holds the elevation source, the coarse step and the minimum chosen by searchEvent. It refers to
// the source, which must outlive it.
class Search {
public:
    Search(const ElevationSource &elevationAt, double coarseStep, double minimum)
        : m_elevationAt(elevationAt), m_coarseStep(coarseStep), m_minimum(minimum)
    {
    }

    double elevation(double t) const
    {
        const std::optional<double> e = m_elevationAt(t);
        // Unwinds the whole search; searchEvent catches it and returns no event.
        if (!e)
            throw NoElevation{};
        return *e;
    }

    // In a pass: steps forward to the LOS, climbing over the peak with a fine step
    // so that the maximum elevation is found on the way.
    CountdownEvent los(double now, double e0) const
    {
        const double end = now + kSearchSpanDays;
        double t = now, step = m_coarseStep, previous = e0, max = e0;
        bool peakPassed = false;
        for (int refinements = 0; refinements < kRefinements;) {
            t += step;
            if (t > end)
                return {};
            const double e = elevation(t);
            max = std::max(max, e);
            // The first fall marks the peak. In that branch previous keeps the highest value seen,
            // so the next LOS test compares against the top.
            if (!peakPassed && e < previous) {
                t -= step;
                step /= kPeakStepDivisor;
                // From the top on: the crossing lies after t, whatever the fine steps found.
                for (double next; (next = elevation(t + step)) >= previous;) {
                    t += step;
                    previous = next;
                    max = std::max(max, next);
                    if (t > end)
                        return {};
                }
                // Dividing by kRefinement widens the step fivefold for the way down. Example: 15
                // minutes become 1.25 and then 6.25 minutes.
                step /= kRefinement;
                peakPassed = true;
            } else if (previous > m_minimum && e <= m_minimum) {
                t -= step;
                step *= kRefinement;
                ++refinements;
            } else {
                previous = e;
            }
        }
        // The event is that last step above the minimum, plus half a minute.
        return {CountdownState::Los, t + kHalfMinute, max};
    }

    // Below the minimum elevation: steps forward, no further than a day, to the
    // last moment before the rise, then climbs to the pass's highest point.
    CountdownEvent aos(double now, double e0) const
    {
        const double end = now + kSearchSpanDays;
        double t = now, step = m_coarseStep, previous = e0;
        for (int refinements = 0; refinements < kRefinements;) {
            t += step;
            if (t > end)
                return {};
            const double e = elevation(t);
            // Backing up leaves previous at or below the minimum, so the same crossing is found
            // again with the smaller step.
            if (previous <= m_minimum && e > m_minimum) {
                t -= step;
                step *= kRefinement;
                ++refinements;
            } else {
                previous = e;
            }
        }
        // previous is the elevation at t, the starting point for the climb.
        return {CountdownState::Aos, t, peakAfter(t, previous)};
    }

private:
    double peakAfter(double t, double previous) const
    {
        const double end = t + kSearchSpanDays;
        // max starts at 0, so a pass whose heights stay negative reports 0.
        double step = m_coarseStep, max = 0;
        for (int refinements = 0; refinements < kRefinements;) {
            t += step;
            if (t > end)
                break;
            const double e = elevation(t);
            max = std::max(max, e);
            // Each fall past the top backs up and refines, so the last point is the peak located
            // to the final step.
            if (e < previous) {
                t -= step;
                step *= kRefinement;
                ++refinements;
            } else {
                previous = e;
            }
        }
        return max;
    }

    const ElevationSource &m_elevationAt;
    double m_coarseStep;
    double m_minimum;
};

} // namespace

CountdownEvent searchEvent(const ElevationSource &elevationAt, OrbitShape shape, double now,
                           double minimumElevation)
{
    if (shape.geostationary)
        return {};
    // Example: a semi-major axis of 6.6 earth radii is stepped every 15 minutes, one of 1.1 every
    // minute.
    const Search search(elevationAt, shape.semiMajorAxis > 3 ? 15 * kMinute : kMinute, minimumElevation);
    const std::optional<double> e0 = elevationAt(now);
    // Only a failure at the start gives Uncomputable; later failures give None through the catch.
    if (!e0)
        return {CountdownState::Uncomputable};
    try {
        // An elevation equal to the minimum counts as below it and searches for the AOS.
        return *e0 > minimumElevation ? search.los(now, *e0) : search.aos(now, *e0);
    } catch (const NoElevation &) {
        return {};
    }
}

CountdownEvent searchEvent(tracker::SatelliteCalculator &calculator, double now, double propagationShift,
                           double minimumElevation)
{
    // The lambda refers to the caller's calculator and is used only during this call.
    const ElevationSource elevationAt = [&](double t) -> std::optional<double> {
        tracker::TrackState state;
        if (!calculator.computeAt(t, propagationShift, state))
            return std::nullopt;
        return state.elevation;
    };
    const orbit::ElementSet &set = calculator.working();
    // Whether the set is geostationary and its axis are taken from the working set the calculator
    // was loaded with.
    return searchEvent(elevationAt, {tracker::isGeostationary(set), set.semiMajorAxis}, now, minimumElevation);
}

} // namespace velkora::countdown
