// The running tracker steers Hamlib's dummy rotor through rotctld: the
// satellite's direction as set-position requests, the actual position asked
// every tick, park, and a stop at quit; a daemon that is not there or goes
// away is named once and tried again, by itself and when the rotor is
// switched on.

#include "HamlibDaemon.h"

#include "platform/SettingsFile.h"
#include "platform/UserFolders.h"
#include "support/DialogRecorder.h"
#include "support/FakeClock.h"
#include "support/RecordingView.h"
#include "support/SettingsEditing.h"
#include "support/TempXdg.h"
#include "support/WithApplication.h"
#include "rotor/ui/RotorControlDialog.h"
#include "trackerapp/TrackerApp.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace velkora;
using namespace velkora::hamlibtest;

namespace {

class TrackerWithRotor : public testsupport::WithApplication<> {
protected:
    testsupport::TempXdg xdg;
    HamlibDaemon rot{"rotctld"};
    // Records what the tracker asks of the daemon.
    FaultProxy proxy{rot.port(), {}};
    testsupport::DialogRecorder dialogs;
    testsupport::FakeClock clock;
    testsupport::RecordingView view;
    trackerapp::TrackerApp tracker{dialogs, clock, "VelkoraHamlibRotorTest"};

    void startTracker(const QString &address)
    {
        const QString root = xdg.configHome() + "/Velkora/";
        ASSERT_TRUE(platform::copyTree(VELKORA_SOURCE_DIR "/data/settings/Velkora", root));
        platform::SettingsWriter(root + "RotorServer.SQF").text("hamlib://" + address).commit();
        testsupport::setLine(root + "SatStart.SQF", 1, "+"); // rotor control on at start
        testsupport::setLine(root + "SatStart.SQF", 4, "+"); // rotor-server use
        clock.setTracker(17345.2410);                        // the space station high above the station
        ASSERT_TRUE(tracker.beforeWindow(xdg.root(), VELKORA_SOURCE_DIR "/data/settings/Velkora", xdg.root(), 2026));
        ASSERT_TRUE(tracker.createWindow(96));
        ASSERT_TRUE(tracker.showWindow());
    }

    // Ticks with the event loop run in between, as in the program.
    void ticks(int count)
    {
        for (int i = 0; i < count; ++i) {
            clock.advanceSeconds(1);
            tracker.tick(view);
            runEventsUntil([] { return false; }, 50);
        }
    }

    QStringList positionRequests() const { return proxy.requests().filter("set_pos"); }
};

} // namespace

TEST_F(TrackerWithRotor, SteersTheDummyRotorParksItAndStopsItAtQuit)
{
    ASSERT_TRUE(rot.start()) << rot.error().toStdString();
    startTracker(proxy.address());
    ASSERT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join("\n").toStdString();
    ticks(3);
    // One set-position request with the satellite's direction (five seconds ahead).
    const QStringList sent = positionRequests();
    ASSERT_EQ(sent.size(), 1) << proxy.requests().join(" | ").toStdString();
    const QStringList angles = sent.first().section(' ', 1).split(' ');
    ASSERT_EQ(angles.size(), 2) << sent.first().toStdString();
    EXPECT_NEAR(angles[0].toDouble(), tracker.engine().mainState().azimuth, 3);
    EXPECT_NEAR(angles[1].toDouble(), tracker.engine().mainState().elevation, 3);
    EXPECT_GT(angles[1].toDouble(), 20);
    // The daemon's actual position is known to the tracker and is where the daemon says.
    const auto actual = tracker.rotor().hamlibLink()->actualPosition();
    ASSERT_TRUE(actual.has_value());
    const QStringList position = rot.query("p");
    ASSERT_EQ(position.size(), 2);
    EXPECT_NEAR(actual->azimuth, position[0].toDouble(), 20); // the dummy keeps turning meanwhile
    // The rotor dialog shows it.
    rotor::RotorControlDialog dialog(tracker.rotor(), xdg.configHome() + "/Velkora/", dialogs, tracker.edition().rotorDialog);
    dialog.open();
    EXPECT_EQ(dialog.findChild<QLabel *>("actualPosition")->text(),
              QString("Rotor at: Az %1  El %2").arg(actual->azimuth, 0, 'f', 1).arg(actual->elevation, 0, 'f', 1));
    dialog.close();

    tracker.rotor().park();
    EXPECT_EQ(positionRequests().last(), "+\\set_pos 180 0");
    tracker.rotor().standardDirection({"West", 270});
    EXPECT_EQ(positionRequests().last(), "+\\set_pos 270 0");
    tracker::runShutdown(tracker.session(), tracker::QuitPath::QuitMenu, false, tracker.shutdownHooks());
    EXPECT_EQ(proxy.requests().last(), "+\\stop");
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join("\n").toStdString();
}

TEST_F(TrackerWithRotor, AMissingDaemonIsNamedOnceAndTriedAgainWhenTheRotorIsSwitchedOn)
{
    startTracker(rot.address());
    ASSERT_EQ(dialogs.texts().size(), 1);
    EXPECT_TRUE(dialogs.texts().first().startsWith("No connection to the Hamlib daemon rotctld at " + rot.address()))
        << dialogs.texts().first().toStdString();
    EXPECT_EQ(tracker.rotor().rotorLabel(), "R-");
    ticks(3);
    EXPECT_EQ(dialogs.texts().size(), 1);

    ASSERT_TRUE(rot.start()) << rot.error().toStdString();
    tracker.rotor().toggleRotorSwitch();
    EXPECT_EQ(tracker.rotor().rotorLabel(), "R+");
    EXPECT_TRUE(tracker.rotor().hamlibLink()->connected());
    ticks(2);
    EXPECT_TRUE(tracker.rotor().hamlibLink()->actualPosition().has_value());
    EXPECT_EQ(dialogs.texts().size(), 1);
}

TEST_F(TrackerWithRotor, ADaemonRestartedMidPassIsFoundWithinTwoTicksAndGetsTheTarget)
{
    ASSERT_TRUE(rot.start()) << rot.error().toStdString();
    startTracker(rot.address());
    ticks(3);
    ASSERT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join("\n").toStdString();
    rot.stop();
    ticks(2);
    ASSERT_EQ(dialogs.texts().size(), 1);
    EXPECT_TRUE(dialogs.texts().first().startsWith("No connection to the Hamlib daemon rotctld at " + rot.address()))
        << dialogs.texts().first().toStdString();
    EXPECT_EQ(tracker.rotor().rotorLabel(), "R-");
    ticks(3);
    EXPECT_EQ(dialogs.texts().size(), 1);

    // The new daemon's rotor stands at its rest position until the tracker sends it the satellite's direction.
    ASSERT_TRUE(rot.start()) << rot.error().toStdString();
    ASSERT_TRUE(runEventsUntil([this] { return dialogs.texts().size() > 1; }, 15000));
    EXPECT_EQ(dialogs.texts().last(),
              "The Hamlib daemon rotctld at " + rot.address() + " answers again. Rotor control is on.");
    EXPECT_EQ(tracker.rotor().rotorLabel(), "R+");
    ticks(1);
    EXPECT_TRUE(runEventsUntil([&] { return rot.query("p").value(1).toDouble() > 1; }, 15000))
        << rot.query("p").join(" ").toStdString();
    EXPECT_EQ(dialogs.texts().size(), 2) << dialogs.texts().join("\n").toStdString();
}
