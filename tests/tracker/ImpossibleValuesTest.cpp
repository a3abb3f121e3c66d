// Values no satellite or station can have: elements from a damaged line, a
// station at 1e308 m, numbers too big for their list-line field, an automatic
// TX stop beyond any timer. They are failures or placeholders, never garbage.

#include "EngineFixture.h"

#include "orbit/ElementFileReader.h"
#include "support/SampleElements.h"
#include "support/SettingsEditing.h"
#include "tracker/ListLine.h"
#include "tracker/StartSwitches.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <limits>

using namespace velkora;
using testsupport::EngineFixture;

namespace {

// Every added satellite shares this first line, so only its second line differs from case to case.
const char *const kLine1 = "1 25544U 98067A   25179.15776912  .00006109  00000+0  11381-3 0  9994";
const char *const kGoodLine2 = "2 25544  51.6349 252.7052 0002263 302.4301  57.6469 15.50279857516861";

// The sample elements with one more satellite whose second line is given.
void addSatellite(orbit::ElementTable &table, const char *name, const char *line2)
{
    QFile sample(VELKORA_SOURCE_DIR "/data/settings/Velkora/Kepler/amateur.txt");
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    const QByteArray text =
        sample.readAll() + name + "\r\n" + kLine1 + "\r\n" + testsupport::withRightChecksum(line2).c_str() + "\r\n";
    orbit::ElementReadOptions options;
    options.century = 2000;
    // Sets the century that two-digit epoch years fall into, here 2000.
    orbit::readElementText(text.toStdString(), table, options);
}

// A set counts as computable only when both its epoch and one day later give a state for the same
// station the fixture uses; failing at either time makes it not computable.
bool computable(const orbit::ElementSet &set)
{
    tracker::SatelliteCalculator calculator;
    calculator.setStation(*orbit::stationFromSite({48.14, 11.58, "520", "", 0}));
    calculator.load(set);
    tracker::TrackState state;
    return calculator.computeAt(set.epochDays, 0, state) && calculator.computeAt(set.epochDays + 1, 0, state);
}

} // namespace

TEST(ImpossibleElements, AreFailuresOfTheComputationNotNumbers)
{
    // Each case gives a satellite name, its second line and the result computable must give.
    const struct {
        const char *name;
        const char *line2;
        bool computable;
    } cases[] = {
        {"GOOD", kGoodLine2, true},
        // Four lost characters: eccentricity 0.99, mean motion 32 million a day.
        {"SHIFTED", "2 25544  51.6349 252.7052 9900000 302.4301  57.6469 32000000.00051686", false},
        {"STANDING", "2 25544  51.6349 252.7052 0002263 302.4301  57.6469  0.00000000516861", false},
        {"RACING", "2 25544  51.6349 252.7052 0002263 302.4301  57.6469 99999999999516861", false},
        {"ESCAPING", "2 25544  51.6349 252.7052 9999999 302.4301  57.6469 15.50279857516861", false},
    };
    // Each case gets a fresh table, so one damaged set cannot affect another's lookup.
    for (const auto &c : cases) {
        orbit::ElementTable table;
        addSatellite(table, c.name, c.line2);
        const int index = table.indexOf(c.name);
        // Stops the case if the reader refused the entry: these cases are about sets that load but
        // cannot be computed.
        ASSERT_GT(index, 0) << c.name;
        EXPECT_EQ(computable(table.at(index)), c.computable) << c.name;
    }
}

TEST(ImpossibleElements, AnEpochNoTwoDigitYearCanNameIsAFailure)
{
    // The AMSAT layout reads the epoch as free text, so a damaged line can
    // give any number; the station's view of such a set is not computable.
    const auto amsatSet = [](const std::string &epoch) {
        // The free-text layout is read by its field labels; only the epoch text changes between
        // the two calls.
        const std::string text = "Satellite: AO-07\nCatalog number: 07530\nEpoch time: " + epoch +
                                 "\nElement set: 999\nInclination: 101.9927 deg\nRA of node: 183.3801 deg\n"
                                 "Eccentricity: 0.0012658\nArg of perigee: 87.3237 deg\n"
                                 "Mean anomaly: 339.0794 deg\nMean motion: 12.53689854 rev/day\n"
                                 "Decay rate: -4.3e-07 rev/day^2\nEpoch rev: 31612\nChecksum: 305\n";
        orbit::ElementTable table;
        orbit::readElementText(text, table, {});
        // Anything but exactly one set read counts as not computable, so a reader that refuses the
        // text also meets the false expectation.
        return table.count() == 1 ? computable(table.at(1)) : false;
    };
    EXPECT_TRUE(amsatSet("25178.92074625"));
    EXPECT_FALSE(amsatSet("88888888888888888888888888888888888888888825178.92074625"));
}

TEST_F(EngineFixture, DamagedMainSatelliteBlanksOnlyItselfAndIsNamedOnce)
{
    // The damaged set is named first in the selection, so prepareMainSatellite makes it the main
    // satellite.
    addSatellite(session.elements, "DAMAGED", "2 25544  51.6349 252.7052 9900000 302.4301  57.6469 32000000.00051686");
    select({"DAMAGED", "ISS (ZARYA)"});
    clock.setTracker(testsupport::kSampleTrackerTime);
    QStringList messages;
    int mapsWithoutMain = 0, overlays = 0;
    auto engine = makeEngine();
    ASSERT_EQ(engine->mainSatellite(), session.elements.indexOf("DAMAGED"));
    // Four ticks at a fixed tracker time. The message, the redraw without the main satellite and
    // the overlays must each come once over all four ticks, not on every tick.
    for (int i = 0; i < 4; ++i) {
        const tracker::TickResult tick = engine->tick();
        if (!tick.message.isEmpty())
            messages << tick.message;
        EXPECT_NE(tick.map, tracker::MapRedraw::Full) << "the damaged satellite was drawn";
        // The bool comparisons add as 0 or 1, so these sums count the ticks.
        mapsWithoutMain += tick.map == tracker::MapRedraw::WithoutMain;
        overlays += tick.overlaysDue;
    }

    // Its list line shows "--" in every field, its letter says why.
    EXPECT_EQ(engine->view().listLine, tracker::uncomputableListLine(false));
    EXPECT_TRUE(engine->mainUncomputable());
    EXPECT_FALSE(engine->view().letters[0].usable);
    EXPECT_TRUE(engine->view().letters[0].hint.contains("cannot be used"));
    EXPECT_TRUE(engine->view().letters[1].usable);
    EXPECT_EQ(engine->view().letters[1].hint, "ISS (ZARYA)");
    // A single message across the four ticks, naming the damaged satellite and saying that
    // tracking goes on.
    EXPECT_EQ(messages, QStringList{"The elements of DAMAGED cannot be used: its orbit cannot be computed.\n"
                                    "The other satellites are tracked on."});
    EXPECT_EQ(mapsWithoutMain, 1);
    EXPECT_EQ(overlays, 1);
    // The other satellite is computed on.
    EXPECT_TRUE(std::isfinite(engine->lastElevation(session.elements.indexOf("ISS (ZARYA)"))));
    // Non-zero as well as finite, so a satellite left at a zeroed state would fail.
    EXPECT_NE(engine->lastElevation(session.elements.indexOf("ISS (ZARYA)")), 0);
}

TEST(ListLine, ValuesThatDoNotFitShowThePlaceholder)
{
    tracker::TrackState normal;
    normal.azimuth = 123.4;
    normal.elevation = -12.3;
    normal.meanAnomaly = 200.1;
    normal.altitude = 420;
    normal.range = 2345;
    normal.longitude = -120;
    normal.latitude = -45;
    normal.orbitNumber = 51687;
    tracker::PassData pass;
    pass.aosLosText = "12:34 12:45";
    pass.losText = "12:45";

    // Huge values of both signs, infinity, NaN, a value just past the 64-bit integer range, the
    // largest double and a finite whole number.
    const double wild[] = {5.8e20, -5.8e20, std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN(), 9.3e18, 1e308, 123456789};
    for (const bool wide : {false, true}) {
        const QString reference = tracker::listLine(normal, pass, wide, tracker::PassDisplay::AosLos);
        for (const double value : wild) {
            // Pointer-to-member loop: each of the eight numeric fields gets each wild value in
            // turn, while every other field keeps its normal value.
            for (double tracker::TrackState::*field :
                 {&tracker::TrackState::azimuth, &tracker::TrackState::elevation, &tracker::TrackState::meanAnomaly,
                  &tracker::TrackState::altitude, &tracker::TrackState::range, &tracker::TrackState::longitude,
                  &tracker::TrackState::latitude, &tracker::TrackState::orbitNumber}) {
                tracker::TrackState state = normal;
                state.*field = value;
                const QString line = tracker::listLine(state, pass, wide, tracker::PassDisplay::AosLos);
                SCOPED_TRACE(line.toStdString());
                // The line must keep the reference length: a value that does not fit may neither
                // widen the line nor shift the fields after it.
                EXPECT_EQ(line.size(), reference.size()) << value;
                EXPECT_TRUE(line.contains("--"));
                EXPECT_EQ(line.right(11), reference.right(11)); // the pass part stays in place
                // The magnitude of the smallest 64-bit signed integer. No field may print it.
                EXPECT_FALSE(line.contains("9223372036854775808"));
            }
        }
    }
    EXPECT_EQ(tracker::formatWhole(std::numeric_limits<double>::quiet_NaN()), "--");
    EXPECT_EQ(tracker::formatOneDecimal(-1e300), "--");
    // -99999.4 still fits and prints as -99999, so the placeholder is kept for values that do not
    // fit, not for every large one.
    EXPECT_EQ(tracker::formatWhole(-99999.4), "-99999");
}

TEST_F(EngineFixture, StationAtAnImpossibleAltitudeGivesPlaceholdersNotGarbage)
{
    select({"ISS (ZARYA)"});
    clock.setTracker(testsupport::kSampleTrackerTime);
    auto reference = makeEngine();
    reference->tick();
    const QString normal = reference->view().listLine;
    ASSERT_FALSE(normal.isEmpty());

    // Same selection and time as the reference; only the station altitude differs, so any change
    // in the line comes from it.
    session.station.altitude = "1e308";
    auto engine = makeEngine();
    engine->tick();
    const QString line = engine->view().listLine;
    EXPECT_EQ(line.size(), normal.size()) << line.toStdString();
    EXPECT_EQ(line.mid(24, 5).trimmed(), "--") << line.toStdString(); // the range
    EXPECT_FALSE(line.contains("9223372036854775808")) << line.toStdString();
}

TEST(StartSwitchesFile, AutomaticTxStopIsKeptWithinTheOptionsDialogRange)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    ASSERT_TRUE(QFile::copy(VELKORA_SOURCE_DIR "/data/settings/Velkora/SatStart.SQF", folder + "SatStart.SQF"));
    // Gives the owner write access before setLine edits the copy, which may carry the source
    // file's read-only mode.
    QFile::setPermissions(folder + "SatStart.SQF", QFile::ReadOwner | QFile::WriteOwner);
    const struct {
        const char *line;
        int seconds;
    } cases[] = {{"120", 120}, {"2147484", 180}, {"2147483647", 180}, {"-7", 0}, {"0", 0}};
    for (const auto &c : cases) {
        testsupport::setLine(folder + "SatStart.SQF", 21, c.line);
        EXPECT_EQ(tracker::StartSwitches::read(folder).autoTxStopSeconds, c.seconds) << c.line;
    }
}
