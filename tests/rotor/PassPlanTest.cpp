// Pass plans of real passes: the flip flag follows the sub-satellite latitude
// where the satellite passes the station's meridian.

#include "rotor/PassPlanner.h"
#include "support/SampleElements.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace velkora;

namespace {

// One second as a fraction of a day, the unit the tracker's times are counted in: the scan below
// steps 10 of these and stops after one whole day.
constexpr double kSecond = 1.0 / 86400;
constexpr double kStationLatitude = 48.14;
constexpr double kStationLongitude = 11.58;

// A pass found by the test's own scan. meridianLatitude is the sub-satellite latitude at the
// sample whose longitude came closest to the station's.
struct Pass {
    tracker::PassData data;
    double meridianLatitude = 0; // found by a one-second scan
};

class PassPlans : public ::testing::Test {
protected:
    PassPlans()
    {
        testsupport::readSampleElements(table);
        calculator.setStation(*orbit::stationFromSite({kStationLatitude, kStationLongitude, "520", "", 0}));
    }

    // Linear search of the 1-based table by name. A missing name records a failure and returns the
    // first entry so the test can go on.
    const orbit::ElementSet &set(const char *name)
    {
        for (int i = 1; i <= table.count(); ++i) {
            if (table.at(i).name == name)
                return table.at(i);
        }
        ADD_FAILURE() << name;
        return table.at(1);
    }

    // A failed computation is recorded as a test failure, but the default-initialised state is
    // still returned.
    tracker::TrackState at(double t)
    {
        tracker::TrackState state;
        EXPECT_TRUE(calculator.computeAt(t, 0, state));
        return state;
    }

    // The passes of one day from the set's epoch, found independently of the planner.
    std::vector<Pass> passes(const orbit::ElementSet &s)
    {
        calculator.load(s);
        std::vector<Pass> found;
        // The scan starts at the set's epoch less the same constant the rotor tick tests subtract.
        // It covers one day in 10-second steps, so the recorded AOS and LOS can lag the real ones
        // by up to 10 seconds.
        const double start = s.epochJD - 2443509.5;
        bool up = false;
        Pass pass;
        for (double t = start; t < start + 1; t += 10 * kSecond) {
            const tracker::TrackState state = at(t);
            // up still holds the previous sample's state here; it is updated only after both
            // branches. That is what turns this into edge detection.
            if (!up && state.elevation > 0) {
                pass = {};
                pass.data.aosTime = t;
                pass.data.aosAzimuth = state.azimuth;
            } else if (up && state.elevation <= 0) {
                pass.data.losTime = t;
                pass.data.losAzimuth = state.azimuth;
                // 400 exceeds any folded difference, which is at most 180, so the first sample
                // always sets best. The fold makes a satellite at -170 from 11.58 count as 178.42
                // degrees off, not 181.58.
                double best = 400;
                for (double u = pass.data.aosTime; u <= t; u += kSecond) {
                    const tracker::TrackState s2 = at(u);
                    double d = std::abs(kStationLongitude - s2.longitude);
                    d = d > 180 ? 360 - d : d;
                    if (d < best) {
                        best = d;
                        pass.meridianLatitude = s2.latitude;
                    }
                }
                // A pass still above the horizon when the day ends is never pushed.
                found.push_back(pass);
            }
            up = state.elevation > 0;
        }
        return found;
    }

    // in.set keeps a pointer to s, so s must outlive the returned input.
    rotor::PlanInput input(const orbit::ElementSet &s, const tracker::PassData &data, char turningPoint)
    {
        rotor::PlanInput in;
        in.set = &s;
        in.pass = data;
        in.stationLatitude = kStationLatitude;
        in.stationLongitude = kStationLongitude;
        in.turningPoint = turningPoint;
        return in;
    }

    orbit::ElementTable table;
    tracker::SatelliteCalculator calculator;
};

// With the 450-degree option on, each ISS pass of the day is planned twice, with turning point N
// and S. The flags are then compared with the side of the station the meridian passage lies on.
TEST_F(PassPlans, FlagsFollowTheMeridianPassage)
{
    const orbit::ElementSet &iss = set("ISS (ZARYA)");
    rotor::RotorSettings settings;
    settings.rotor450 = true;
    int examined = 0, flipped = 0;
    for (const Pass &pass : passes(iss)) {
        const double a = pass.data.aosAzimuth, b = pass.data.losAzimuth;
        rotor::PassPlan north{true, true}, south{true, true};
        rotor::planPass(calculator, input(iss, pass.data, 'N'), settings, north);
        rotor::planPass(calculator, input(iss, pass.data, 'S'), settings, south);
        // Both ends on the same side of 180 degrees azimuth: neither plan may flip, and the north
        // plan may not overlap.
        if ((a < 180 && b < 180) || (a > 180 && b > 180)) {
            EXPECT_FALSE(north.flip || north.overlap || south.flip);
            continue;
        }
        ++examined;
        // Passes near the station's latitude are left to the planner's 5-second resolution.
        if (std::abs(pass.meridianLatitude - kStationLatitude) < 0.5)
            continue;
        // A passage north of the station flips the N plan and sets overlap only when an end lies
        // below 90 degrees. The S plan flips in the opposite case.
        const bool northern = pass.meridianLatitude > kStationLatitude;
        EXPECT_EQ(north.flip, northern);
        EXPECT_EQ(north.overlap, northern && (a < 90 || b < 90));
        EXPECT_EQ(south.flip, !northern);
        flipped += north.flip;
    }
    // Both counts fail the test if the day held no crossing pass or no flip, which would otherwise
    // let the loop check nothing.
    EXPECT_GT(examined, 0);
    EXPECT_GT(flipped, 0);
}

TEST_F(PassPlans, SlowSatellitesKeepTheirFlagsAndOptionsOffPlanNothing)
{
    const orbit::ElementSet &iss = set("ISS (ZARYA)");
    orbit::ElementSet slow = iss;
    slow.meanMotionRevPerDay = 2;
    rotor::RotorSettings settings;
    settings.flip = true;
    tracker::PassData crossing;
    crossing.aosAzimuth = 300;
    crossing.losAzimuth = 40;
    // The plan starts with flip set, so the check shows planPass left it for a satellite at 2
    // revolutions per day. Below, with flip off in the settings, an ISS plan keeps both flags it
    // was given.
    rotor::PassPlan plan{true, false};
    rotor::planPass(calculator, input(slow, crossing, 'N'), settings, plan);
    EXPECT_TRUE(plan.flip);

    settings.flip = false;
    plan = {true, true};
    rotor::planPass(calculator, input(iss, crossing, 'N'), settings, plan);
    EXPECT_TRUE(plan.flip && plan.overlap);
}

} // namespace
