/*
 * Tests call startEngine first. It fills in the session, builds the engine and only then the
 * PassPreview, which is given engine, session and clock. Because passPreview is declared after
 * engine, it is destroyed first.
 */
#pragma once
// A tracking engine on the sample elements with the ISS as main satellite,
// and the pass preview attached to it.

#include "preview/PassPreview.h"
#include "tracker/EngineFixture.h"

#include <memory>

namespace velkora::testsupport {

class PreviewFixture : public EngineFixture {
protected:
    std::unique_ptr<tracker::TrackingEngine> engine;
    std::unique_ptr<preview::PassPreview> passPreview;

    void startEngine(double utcOffsetHours = 0, bool localTime = false)
    {
        // The offset and the local-time switch are stored in the session before makeEngine, so the
        // engine is built with them.
        session.utcOffsetHours = utcOffsetHours;
        session.switches.localTime = localTime;
        select({"ISS (ZARYA)", "PHASE 3B (AO-10)"});
        engine = makeEngine();
        engine->tick();
        passPreview = std::make_unique<preview::PassPreview>(*engine, session, clock);
    }

    void enterStart(int day, int month, int year, int hour, int minute, int second)
    {
        using preview::StartField;
        auto &model = passPreview->startTime();
        const std::pair<StartField, int> values[] = {{StartField::Day, day},   {StartField::Month, month},
                                                     {StartField::Year, year}, {StartField::Hour, hour},
                                                     {StartField::Minute, minute}, {StartField::Second, second}};
        // Fields are set in the order day, month, year, then the time of day.
        for (const auto &[field, value] : values)
            model.setValue(field, value);
    }

    // The main satellite computed independently at a UTC tracker time.
    tracker::TrackState stateAt(double utcTrackerTime)
    {
        tracker::SatelliteCalculator calc;
        calc.setStation(tracker::stationOf(session.station));
        calc.load(session.elements.at(engine->mainSatellite()));
        tracker::TrackState state;
        // A failed computation is reported as a test failure, but the state is still returned to
        // the caller.
        EXPECT_TRUE(calc.computeAt(utcTrackerTime, 0, state));
        return state;
    }
};

} // namespace velkora::testsupport
