#pragma once
// A tracking engine over the delivered sample elements, a station in Munich
// and a clock the test sets by hand.

#include "support/FakeClock.h"
#include "support/SampleElements.h"
#include "tracker/TrackingEngine.h"

#include <gtest/gtest.h>

namespace velkora::testsupport {

class EngineFixture : public ::testing::Test {
protected:
    tracker::TrackerSession session;
    FakeClock clock;

    EngineFixture()
    {
        testsupport::readSampleElements(session.elements);
        session.station.latitude = 48.14;
        session.station.longitude = 11.58;
        session.station.altitude = "520";
        session.switches.mapRedrawSeconds = 60;
    }

    void select(const QStringList &names)
    {
        session.selection.clear();
        for (const QString &n : names)
            session.selection.push_back({n, true});
    }

    std::unique_ptr<tracker::TrackingEngine> makeEngine()
    {
        auto engine = std::make_unique<tracker::TrackingEngine>(session, clock);
        engine->buildTrackingList();
        engine->prepareMainSatellite();
        return engine;
    }

    // Elevation of a satellite at a tracker time (UTC), computed independently of the engine.
    double elevation(int satellite, double t)
    {
        tracker::SatelliteCalculator calc;
        calc.setStation(*orbit::stationFromSite({48.14, 11.58, "520", "", 0}));
        calc.load(session.elements.at(satellite));
        tracker::TrackState s;
        EXPECT_TRUE(calc.computeAt(t, 0, s));
        return s.elevation;
    }

    // First time after t where the elevation crosses the threshold upwards, to one second.
    double nextRise(int satellite, double t, double threshold = 0)
    {
        constexpr double second = 1.0 / 86400;
        double previous = elevation(satellite, t);
        const double step = 20 * second;
        for (const double end = t + 2; t < end; t += step) {
            const double e = elevation(satellite, t + step);
            if (previous <= threshold && e > threshold) {
                for (double u = t; u <= t + step; u += second)
                    if (elevation(satellite, u) > threshold)
                        return u;
            }
            previous = e;
        }
        return -1;
    }
};

} // namespace velkora::testsupport
