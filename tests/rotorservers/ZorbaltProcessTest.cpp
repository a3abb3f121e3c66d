// The real zorbalt program over the real DDE layer, with the simulated U3
// chosen in Device.SQF and a trace file: a target with decimal commas is
// reached, and "Close" during motion switches every output off before the
// program ends.

#include "ServerProcess.h"
#include "ServerProcessFixture.h"

using namespace velkora;
using namespace velkora::rotorservers::test;

namespace {

class ZorbaltProcess : public ServerProcessFixture {
protected:
    ZorbaltProcess()
    {
        write("Flip.SQF", {"-", "-"});
        write("SatIni.SQF", {"520", "JN58SD", "11.58", "48.14", "0", "50", "2", "10", "N"});
        write("Labjack_U3/LabjackBin.SQF", {"62", "2048", "4034", "62", "2048", "4034", "1"});
        // 60 degrees a second, so the test need not wait for a real rotor's pace.
        write("Labjack_U3/Device.SQF", {"sim", tracePath(), "60", "60", "10", "5", "-", "-"});
    }

    // The switched outputs ("<channel>=<value>") and the last rotor position.
    QStringList switches() const
    {
        QStringList result;
        for (const QStringList &l : trace())
            if (l[0] == "put" && l.value(1) == "40")
                result << l.value(2) + "=" + l.value(3);
        return result;
    }
    std::pair<double, double> rotor() const
    {
        std::pair<double, double> last{-1, -1};
        for (const QStringList &l : trace())
            if (l[0] == "rotor")
                last = {l.value(1).toDouble(), l.value(2).toDouble()};
        return last;
    }
};

TEST_F(ZorbaltProcess, ReachesATargetWithDecimalCommasAndStopsEverythingAtClose)
{
    ServerProcess zorbalt("zorbalt", programs.path());
    ASSERT_TRUE(zorbalt.start());
    TrackerStandIn tracker;
    ASSERT_TRUE(tracker.link("zorbalt"));
    tracker.send("030,5 020,0");
    // Both motors run, then both stop: right and up on, then off.
    ASSERT_TRUE(waitUntil([&] { return switches().size() >= 4 + 4 + 2; }, 10000)) << switches().join(" ").toStdString();
    EXPECT_EQ(switches().mid(4), (QStringList{"3=0", "2=1", "1=0", "0=1", "2=0", "0=0"}));
    const auto [azimuth, elevation] = rotor();
    EXPECT_NEAR(azimuth, 30.5, 60 * 0.07 + 0.5); // within one tick's travel past the target
    EXPECT_NEAR(elevation, 20, 60 * 0.07 + 0.5);

    // A far target, then "Close" while the motors run.
    tracker.send("300 080");
    ASSERT_TRUE(waitUntil([&] { return switches().size() >= 14; }, 5000));
    tracker.send("Close");
    ASSERT_TRUE(zorbalt.waitForEnd(5000));
    const QStringList all = switches();
    EXPECT_EQ(all.mid(all.size() - 4), (QStringList{"0=0", "1=0", "2=0", "3=0"}));
    EXPECT_LT(rotor().first, 250) << "the rotor ran on after Close";
    EXPECT_TRUE(QFile::exists(base() + "Labjack_U3/RotServPos.SQF"));
}

TEST_F(ZorbaltProcess, UncalibratedRotorIsReportedNamingTheFileAndNothingMoves)
{
    write("Labjack_U3/LabjackBin.SQF", {"0", "0", "0", "0", "0", "0", "1"});
    ServerProcess zorbalt("zorbalt", programs.path());
    ASSERT_TRUE(zorbalt.start());
    TrackerStandIn tracker;
    ASSERT_TRUE(tracker.link("zorbalt"));
    tracker.send("100 045");
    const QString said = zorbalt.waitForMessage("calibrated");
    EXPECT_TRUE(said.contains(base() + "Labjack_U3/LabjackBin.SQF")) << said.toStdString();
    tracker.send("Close");
    ASSERT_TRUE(zorbalt.waitForEnd(5000));
    for (const QString &s : switches())
        EXPECT_TRUE(s.endsWith("=0")) << s.toStdString();
}

TEST_F(ZorbaltProcess, StartsAndStopsLeaveTheStoredPlaceAsItWas)
{
    expectStartsAndStopsKeepThePlace("zorbalt", "Labjack_U3/RotServPos.SQF");
}

} // namespace
