// The rise announcement inside the tracker's tick: the tracker program's core
// on the delivered settings and a hand-set clock, speaking into WAV files.

#include "SpeechTestSupport.h"

#include "orbit/ElementConversion.h"
#include "platform/UserFolders.h"
#include "platform/speech/WavFolderSink.h"
#include "speech/RiseText.h"
#include "support/DialogRecorder.h"
#include "support/FakeClock.h"
#include "support/RecordingView.h"
#include "support/TempXdg.h"
#include "trackerapp/TrackerApp.h"

#include <QTemporaryDir>

#include <set>

using namespace velkora;
using namespace velkora::speechtest;
using tracker::LetterColour;

namespace {

// One minute in days, since tracker times count days.
constexpr double kMinute = 1.0 / 1440;
constexpr double kStart = testsupport::kSampleTrackerTime;

// Fixture: each test gets a temporary configuration folder holding the delivered settings, an app
// with a shown window, a hand-set clock, WAV output into its own folder, and voice announcements
// switched on.
class TrackerAnnouncements : public ::testing::Test {
protected:
    testsupport::TempXdg xdg;
    QTemporaryDir wavFolder;
    ScopedEnv wav{platform::speech::WavFolderSink::kEnvironmentVariable, wavFolder.path().toUtf8()};
    testsupport::DialogRecorder dialogs;
    testsupport::FakeClock clock;
    testsupport::RecordingView view;
    trackerapp::TrackerApp app{dialogs, clock, "VelkoraSpeechTest"};
    // Offset between the fake PC clock and the engine's tracker time. tickAt adds it so tests can
    // name tracker times directly: tickAt(t) sets clock.now to t + offset.
    double clockMinusTrackerTime = 0;

    TrackerAnnouncements()
    {
        const QString root = xdg.configHome() + "/Velkora/";
        // The delivered settings are copied into the temporary configuration folder before the app
        // is started on it.
        EXPECT_TRUE(platform::copyTree(VELKORA_SOURCE_DIR "/data/settings/Velkora", root));
        EXPECT_TRUE(app.beforeWindow(xdg.root(), VELKORA_SOURCE_DIR "/data/settings/Velkora", xdg.root(), 2026));
        EXPECT_TRUE(app.createWindow(96));
        EXPECT_TRUE(app.showWindow());
        // The offset is read after the session settings are applied, so it reflects them.
        app.engine().applySessionSettings();
        clockMinusTrackerTime = clock.now - app.engine().clock().trackerTime();
        // Announcements are on for every test here; one test switches them off again.
        session().switches.voiceAnnouncements.current = true;
    }

    tracker::TrackerSession &session() { return app.session(); }
    // Moves the fake clock to the given tracker time and runs one tick of the app against the
    // recording view.
    void tickAt(double trackerTime)
    {
        clock.now = trackerTime + clockMinusTrackerTime;
        app.tick(view);
    }
    void track(const QStringList &names)
    {
        // The selection is replaced, not added to, and the tracking list is rebuilt from it.
        session().selection.clear();
        for (const QString &n : names)
            session().selection.push_back({n, true});
        app.engine().buildTrackingList();
        app.engine().prepareMainSatellite();
    }
    bool up(int satellite, double t)
    {
        // A separate calculator with the session's model, station and element set, using the
        // engine's propagation shift, so "up" means elevation above 0 at that tracker time.
        tracker::SatelliteCalculator calc;
        calc.setModel(session().orbitModel());
        calc.setStation(tracker::stationOf(session().station));
        calc.load(session().elements.at(satellite));
        tracker::TrackState s;
        EXPECT_TRUE(calc.computeAt(t, app.engine().clock().propagationShift(), s));
        return s.elevation > 0;
    }
    // A moment with every satellite below the horizon, and a later one with all above.
    std::pair<double, double> riseOf(const std::vector<int> &satellites, double from, double step)
    {
        // -1 means no all-below moment has been seen yet. A moment with only some satellites up
        // leaves the last all-below time in place. With one-minute steps, all down until t5, mixed
        // at t6 and all up at t7, the result is {t5, t7}.
        double below = -1;
        for (double t = from; t < from + 3000 * step; t += step) {
            const int upCount = int(std::count_if(satellites.begin(), satellites.end(), [&](int s) { return up(s, t); }));
            if (upCount == 0)
                below = t;
            else if (below > 0 && upCount == int(satellites.size()))
                return {below, t};
        }
        // After 3000 steps without a rise, the test fails and returns from twice.
        ADD_FAILURE() << "no rise found";
        return {from, from};
    }
    QStringList spoken()
    {
        // Waits for the speech output to go idle before listing the recorded texts.
        EXPECT_TRUE(app.talk().output().waitUntilIdle(kSpeechWaitMs));
        return spokenTexts(wavFolder.path());
    }
};

// The satellite "SO-50" moved to a 24-hour orbit with the given mean motion.
orbit::ElementTable highOrbit(const orbit::ElementTable &sample, double revolutionsPerDay)
{
    // Returns a one-entry table, so the satellite is index 1. Its change-of-mean-motion and drag
    // terms are zeroed before the set is converted again.
    orbit::ElementSet set = sample.at(sample.indexOf("SO-50"));
    set.name = "HIGH";
    set.raw.meanMotion = revolutionsPerDay;
    set.raw.ndot2 = set.raw.nddot6Mantissa = set.raw.bstarMantissa = 0;
    orbit::convertElementSet(set, orbit::OrbitModel::Sgp4Sdp4, 2000);
    orbit::ElementTable table;
    table.append(set, "HIGH");
    return table;
}

} // namespace

// A mean motion of exactly 1.0 counts as geostationary: the letter still turns white but nothing
// is spoken. At 0.98 and 1.02 the rise is announced, so two texts are spoken in all.
TEST_F(TrackerAnnouncements, GeostationaryMeanMotionsAreSilentButTheBoundsAreAnnounced)
{
    const orbit::ElementTable sample = session().elements;
    const struct {
        double meanMotion;
        bool announced;
    } cases[] = {{0.98, true}, {1.0, false}, {1.02, true}};
    for (const auto &c : cases) {
        session().elements = highOrbit(sample, c.meanMotion);
        track({"HIGH"});
        // Ten-minute steps, since a near one-day orbit rises slowly.
        const auto [below, above] = riseOf({1}, kStart, 10 * kMinute);
        const int before = spoken().size();
        // Three ticks below before the rise, because only a rise seen at the third tick or later
        // is announced; the next two tests pin that down.
        tickAt(below);
        tickAt(below); // past the start-up ticks on the first round
        tickAt(below);
        tickAt(above);
        EXPECT_EQ(app.engine().view().letters[0].colour, LetterColour::White) << c.meanMotion;
        EXPECT_EQ(spoken().size() - before, c.announced ? 1 : 0) << c.meanMotion;
    }
    EXPECT_EQ(spoken(), (QStringList{"Satellite H IGH rising!", "Satellite H IGH rising!"}));
}

// With one tick below, the rise at the second tick turns the letter white but stays silent. The
// second below/above round is then announced, so exactly one text is spoken.
TEST_F(TrackerAnnouncements, ARiseAtTheSecondTickIsSilent)
{
    track({"ISS (ZARYA)"});
    const auto [below, above] = riseOf({session().elements.indexOf("ISS (ZARYA)")}, kStart, kMinute);
    tickAt(below);
    tickAt(above);
    EXPECT_EQ(app.engine().view().letters[0].colour, LetterColour::White);
    tickAt(below);
    tickAt(above);
    EXPECT_EQ(spoken(), QStringList{"Satellite ISS (ZARYA) rising!"});
}

TEST_F(TrackerAnnouncements, ARiseAtTheThirdTickIsAnnounced)
{
    track({"ISS (ZARYA)"});
    const auto [below, above] = riseOf({session().elements.indexOf("ISS (ZARYA)")}, kStart, kMinute);
    tickAt(below);
    tickAt(below);
    tickAt(above);
    EXPECT_EQ(spoken(), QStringList{"Satellite ISS (ZARYA) rising!"});
}

// With the switch off, even three ticks below do not lead to speech.
TEST_F(TrackerAnnouncements, WithTheSwitchOffARiseIsSilent)
{
    session().switches.voiceAnnouncements.current = false;
    track({"ISS (ZARYA)"});
    const auto [below, above] = riseOf({session().elements.indexOf("ISS (ZARYA)")}, kStart, kMinute);
    for (int i = 0; i < 3; ++i)
        tickAt(below);
    tickAt(above);
    EXPECT_EQ(app.engine().view().letters[0].colour, LetterColour::White);
    EXPECT_TRUE(spoken().isEmpty());
}

TEST_F(TrackerAnnouncements, ThreeRisesInOneTickAreSpokenInListOrder)
{
    // Three sample satellites above the horizon together, found by stepping.
    const orbit::ElementTable &elements = session().elements;
    std::vector<int> rising;
    // Steps for up to two days from the start, keeping the first three non-geostationary
    // satellites in table order (indices from 1) that are up at the same time.
    for (double t = kStart; rising.size() < 3 && t < kStart + 2; t += kMinute) {
        rising.clear();
        for (int s = 1; s <= elements.count() && rising.size() < 3; ++s)
            if (!tracker::isGeostationary(elements.at(s)) && up(s, t))
                rising.push_back(s);
    }
    ASSERT_EQ(rising.size(), 3u);
    QStringList names;
    for (int s : rising)
        names << QString::fromLatin1(elements.at(s).name.c_str());
    track(names);
    // Five-minute steps find a moment with all three below and a later one with all three up.
    const auto [below, above] = riseOf(rising, kStart, 5 * kMinute);
    for (int i = 0; i < 3; ++i)
        tickAt(below);
    tickAt(above);
    QStringList expected;
    // The expected order comes from the tracking list the engine built, not from the selection
    // order.
    for (const tracker::TrackingEntry &entry : app.engine().trackingList().entries)
        expected << speech::riseText(QString::fromLatin1(elements.at(entry.satellite).name.c_str()));
    EXPECT_EQ(expected.size(), 3);
    EXPECT_EQ(spoken(), expected);
}
