// The rotor step of the tracking tick: interval mode sends the main
// satellite's position half an interval ahead, once per interval.

#include "rotor/RotorControl.h"
#include "support/DialogRecorder.h"
#include "tracker/EngineFixture.h"

#include <gtest/gtest.h>

using namespace velkora;

namespace {

// One second as a fraction of a day, the unit of the tracker clock.
constexpr double kSecond = 1.0 / 86400;

// connect always succeeds and every macro is kept, so the test sees exactly what the rotor step
// sent.
struct RecordingConversation : rotor::RotorConversation {
    bool connect(const QString &, const QString &) override { return connected = true; }
    bool isConnected() const override { return connected; }
    void execute(const QString &macro) override { macros << macro; }
    void poke(const QString &, const QString &) override {}
    void disconnect() override { connected = false; }
    bool connected = false;
    QStringList macros;
};

// Starting a server always succeeds without doing anything.
struct NoStart : rotor::ProgramStarter {
    bool start(const QString &, const QString &) override { return true; }
};

// Waits return at once, so link start and close cost no time.
struct NoWait : rotor::Sleeper {
    void sleepMs(int) override {}
};

class RotorTick : public testsupport::EngineFixture {
protected:
    // Two decimals let the sent elevation be compared to within 0.006. The 10-second interval
    // makes half an interval 5 seconds, the lead checked below.
    RotorTick()
    {
        session.station.minimumElevation = -3;
        session.station.turningPoint = 'N';
        session.switches.rotorControl.current = true;
        session.switches.useRotorServer = {true, true};
        control.settings().decimals = 2;
        control.settings().updateInterval = 10;
        select({"ISS (ZARYA)"});
    }

    // 1-based index of ISS in the session's elements, or 0 when it is absent.
    int satellite() const
    {
        for (int i = 1; i <= session.elements.count(); ++i)
            if (session.elements.at(i).name == "ISS (ZARYA)")
                return i;
        return 0;
    }

    testsupport::DialogRecorder dialogs;
    RecordingConversation conversation;
    NoStart starter;
    NoWait noWait;
    rotor::RotorControl control{session, dialogs, conversation, starter, noWait, QLocale::c()};
    // Created in each test only after the tracker clock has been set into the pass.
    std::unique_ptr<tracker::TrackingEngine> engine;

    // The engine's tick, then the rotor's step of it.
    void trackingTick()
    {
        // The engine computes this tick's positions first, and the rotor step then reads them from
        // it.
        engine->tick();
        control.tick(*engine);
    }
};

TEST_F(RotorTick, IntervalModeSendsHalfAnIntervalAheadOncePerInterval)
{
    const int iss = satellite();
    ASSERT_GT(iss, 0);
    const double start = session.elements.at(iss).epochJD - 2443509.5;
    const double rise = nextRise(iss, start);
    ASSERT_GT(rise, 0);
    // Two minutes after rise, so the ticks fall inside the pass.
    const double t0 = rise + 120 * kSecond; // in the pass
    clock.setTracker(t0);
    engine = makeEngine();
    control.startLink();
    control.mainSatelliteChosen();
    // Macros from starting the link and choosing the satellite are dropped, so only sends made by
    // ticks are counted.
    conversation.macros.clear();

    // 25 one-second ticks at a 10-second interval must give exactly three sends, checked from both
    // sides below.
    for (int tick = 0; tick < 25; ++tick) {
        clock.setTracker(t0 + tick * kSecond);
        trackingTick();
    }
    ASSERT_GE(conversation.macros.size(), 3);
    EXPECT_LE(conversation.macros.size(), 3);
    const QStringList first = conversation.macros.first().split(' ');
    ASSERT_EQ(first.size(), 2);
    // A macro is azimuth and elevation separated by a space. Its elevation must match t0 plus 5
    // seconds, half the interval ahead, and differ from the present elevation by more than 0.01.
    EXPECT_NEAR(first[1].toDouble(), elevation(iss, t0 + 5 * kSecond), 0.006);
    EXPECT_GT(std::abs(first[1].toDouble() - elevation(iss, t0)), 0.01); // not the present position
}

TEST_F(RotorTick, PositionChangeModeFollowsThePassUntilSwitchedOff)
{
    const int iss = satellite();
    const double start = session.elements.at(iss).epochJD - 2443509.5;
    const double rise = nextRise(iss, start);
    // In position-change mode a send follows movement of at least minimumChange, here 1 degree.
    // The 60 ticks 5 seconds apart span five minutes of the pass.
    control.setUpdateMode(rotor::UpdateMode::PositionChange);
    control.settings().minimumChange = 1;
    clock.setTracker(rise + 60 * kSecond);
    engine = makeEngine();
    control.startLink();
    conversation.macros.clear();
    for (int tick = 0; tick < 60; ++tick) {
        clock.setTracker(rise + (60 + tick * 5) * kSecond);
        trackingTick();
    }
    EXPECT_GT(conversation.macros.size(), 3);
    // Toggling the switch turns steering off and shows R-; a tick after that sends nothing.
    control.toggleRotorSwitch();
    EXPECT_EQ(control.rotorLabel(), "R-");
    const auto sent = conversation.macros.size();
    trackingTick();
    EXPECT_EQ(conversation.macros.size(), sent); // steering off
}

} // namespace
