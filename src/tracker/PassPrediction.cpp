#include "tracker/PassPrediction.h"

#include "tracker/TrackerClock.h"

namespace velkora::tracker {

namespace {

constexpr double kMinute = 1.0 / 1440;
constexpr double kHalfMinute = 30.0 / 86400;
constexpr int kRefinements = 3;

// Steps the working set through time; a moment the model cannot compute
// counts as far below the horizon, so a broken set never looks up.
class PassSearch {
public:
    PassSearch(SatelliteCalculator &calculator, double t0, double shift, double e0)
        : t(t0), e(e0), m_calculator(calculator), m_shift(shift), m_start(t0), m_limit(t0 + 1)
    {
        m_initialStep = calculator.working().semiMajorAxis > 3 ? 15 * kMinute : kMinute;
        step = m_initialStep;
    }

    double elevationAt(double time, double *azimuth = nullptr)
    {
        TrackState s;
        if (!m_calculator.computeAt(time, m_shift, s))
            return -90;
        if (azimuth)
            *azimuth = s.azimuth;
        return s.elevation;
    }

    bool withinLimit() const { return t <= m_limit; }
    void resetStep() { step = m_initialStep; }

    // Moves one step forward; the elevation before the step stays in previous.
    void forward()
    {
        previous = e;
        t += step;
        e = elevationAt(t);
        // Refining steps back before now when the culmination has passed; those
        // moments are not part of the pass still to come.
        if (e > maximum && t >= m_start)
            maximum = e;
    }
    void back()
    {
        t -= step;
        e = previous;
    }
    // The elevation fell: the culmination lies within one step either side of
    // the previous point, so go back to the point before it and refine from there.
    void backBeforePeak()
    {
        t -= 2 * step;
        e = elevationAt(t);
    }

    // Steps until the elevation crosses the threshold, refining the step three
    // times; false when no crossing comes before the limit.
    bool findCrossing()
    {
        for (int refinements = 0; refinements < kRefinements;) {
            if (!withinLimit())
                return false;
            forward();
            const bool rising = previous < kHorizonThreshold && e > kHorizonThreshold;
            const bool setting = previous > kHorizonThreshold && e < kHorizonThreshold;
            if (rising || setting) {
                back();
                step *= 0.2;
                ++refinements;
            }
        }
        return true;
    }

    double t, e, previous = 0, step = 0, maximum = 0;

private:
    SatelliteCalculator &m_calculator;
    double m_shift;
    double m_start;
    double m_limit;
    double m_initialStep = kMinute;
};

} // namespace

bool PassData::eventBefore(double t) const
{
    if (state == PassState::Up)
        return losTime < t;
    if (state == PassState::Down)
        return aosTime < t;
    return false;
}

bool isGeostationary(const orbit::ElementSet &set)
{
    return set.meanMotionRevPerDay > 0.98 && set.meanMotionRevPerDay < 1.02;
}

void computePass(SatelliteCalculator &calculator, double t0, double propagationShift, double e0, double az0,
                 bool wideLayout, PassData &pass)
{
    if (isGeostationary(calculator.working())) {
        pass.geostationary = true;
        return;
    }
    PassSearch search(calculator, t0, propagationShift, e0);
    bool maximumFirst = false;
    if (e0 >= kHorizonThreshold) {
        if (pass.state == PassState::Up)
            return;
        pass.state = PassState::Up;
        pass.aosTime = t0;
        pass.aosAzimuth = az0;
        pass.aosLosText = "*****";
        maximumFirst = true;
        search.maximum = e0;
    } else {
        if (pass.state == PassState::Down)
            return;
        pass.state = PassState::Down;
        if (!search.findCrossing()) {
            pass.aosLosText = pass.losText = "-----";
            pass.aosTime = search.t; // searched up to here: look again once it has passed
            return;
        }
        search.elevationAt(search.t, &pass.aosAzimuth);
        pass.aosTime = search.t + kHalfMinute;
        pass.aosLosText = hoursMinutes(pass.aosTime);

        // The maximum: step while the elevation rises, refining three times.
        search.resetStep();
        search.e = 0.1;
        search.maximum = 0;
        for (int refinements = 0; refinements < kRefinements && search.withinLimit();) {
            search.forward();
            if (search.e < search.previous) {
                search.backBeforePeak();
                search.step *= 0.2;
                ++refinements;
            }
        }
        search.e = search.elevationAt(search.t);
    }

    search.resetStep();
    if (maximumFirst) {
        // Past the culmination first, with a fine step, then on with a coarser one.
        do {
            search.forward();
        } while (search.e >= search.previous && search.withinLimit());
        search.backBeforePeak();
        search.step /= 12;
        do {
            search.forward();
        } while (search.e >= search.previous && search.withinLimit());
        search.step /= 0.2;
    }
    if (!search.findCrossing()) {
        pass.losText = "-----";
    } else {
        search.elevationAt(search.t, &pass.losAzimuth);
        pass.losTime = search.t + kHalfMinute;
        pass.losText = hoursMinutes(pass.losTime);
    }
    pass.maxElevation = search.maximum;
    pass.aosLosText += (wideLayout ? "  " : " ") + pass.losText;
}

} // namespace velkora::tracker
