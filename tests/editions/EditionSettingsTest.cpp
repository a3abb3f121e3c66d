// The editions' own settings: start switches mapped onto the tracker's, the
// window sizes a screen allows, the group list, and where the window goes.

#include "../tracker/StartupFixture.h"

#include "editions/EditionStartFile.h"
#include "editions/EditionWindowSizes.h"
#include "tracker/Shutdown.h"
#include "tracker/StartSwitches.h"

using namespace velkora;
using testsupport::StartupFixture;
using tracker::WindowSize;

namespace {

// Returns the file as a list of lines through platform::readLines, so checks can index a line by
// its number minus one.
QStringList fileLines(const QString &path)
{
    return platform::readLines(path);
}

} // namespace

// Every test begins with the delivered defaults in the roaming folder, edits single lines there,
// and then starts the program as a chosen edition through startAs.
class EditionSettings : public StartupFixture {
protected:
    // The tests append file names straight onto this folder, as in data() + "SatStart.SQF".
    QString data() const { return roamingRoot(); }

    // Runs before every test, so each one edits a known, complete set of settings files rather
    // than whatever an earlier test left behind.
    void SetUp() override { installDefaults(roamingRoot()); }

    // The session is pointed at the edition before the Startup is built. The three phases run in
    // order, and && stops at the first one that fails, so a refused beforeWindow never creates a
    // window. The result is true only when all three succeed.
    bool startAs(const editions::Edition &edition, int dotsPerInch = 96, int screenWidth = 0)
    {
        session.edition = &edition;
        // make_unique builds the new Startup before the assignment destroys the old one, so for a
        // moment two Startups exist.
        startup = std::make_unique<tracker::Startup>(session, dialogs, hooks);
        return startup->beforeWindow(xdg.root() + "/bin", testsupport::kDefaultSettings, xdg.root(), 2026) &&
               startup->createWindow(dotsPerInch, screenWidth) && startup->showWindow();
    }
};

TEST_F(EditionSettings, IssStartSwitchesTakeTheTrackersLinesFourElevenAndFourteen)
{
    // The edition's start file and the tracker's start file lie side by side in the same folder.
    const QString iss = data() + "SatStartISS.SQF";
    const QString satStart = data() + "SatStart.SQF";
    // The edition's own file says the opposite of the tracker's on the winning lines.
    setLine(satStart, 4, "+");
    setLine(satStart, 11, "-");
    setLine(satStart, 14, "+");
    setLine(iss, 4, "-");
    setLine(iss, 11, "+");
    setLine(iss, 14, "-");
    setLine(iss, 1, "+");    // rotor control at start: the edition's own
    setLine(iss, 15, "x");   // neither "+" nor "-": political maps
    setLine(satStart, 20, "+");
    setLine(satStart, 17, "+"); // the tracker's SGP8 does not reach the edition
    // The tracker's file is captured byte for byte, to show that writing back the edition's
    // switches never touches it.
    const QByteArray trackerBefore = platform::readLines(satStart).join("\n").toLatin1();

    const auto &file = editions::velkoraIssEdition().files.startSwitches;
    // The merged list has 23 lines even though the edition's own file holds 15, which is what the
    // check on the written file expects.
    const QStringList lines = editions::startSwitchLines(file, data());
    ASSERT_EQ(lines.size(), 23);
    const auto switches = tracker::StartSwitches::fromLines(iss, lines);
    EXPECT_TRUE(switches.rotorControl.startDefault);
    EXPECT_TRUE(switches.useRotorServer.stored);
    EXPECT_FALSE(switches.catThroughServer.stored);
    EXPECT_TRUE(switches.localTime);
    EXPECT_FALSE(switches.physicalMaps);
    EXPECT_FALSE(switches.sgp8);

    // Written back: the winning lines carry the tracker's values, line 15 a clean flag.
    editions::writeStartSwitchLines(file, data(), switches.toLines());
    const QStringList written = fileLines(iss);
    ASSERT_EQ(written.size(), 15);
    EXPECT_EQ(written[0], "+");
    EXPECT_EQ(written[3], "+");
    EXPECT_EQ(written[10], "-");
    EXPECT_EQ(written[13], "+");
    EXPECT_EQ(written[14], "-");
    EXPECT_EQ(platform::readLines(satStart).join("\n").toLatin1(), trackerBefore);
}

TEST_F(EditionSettings, MorvaneRotorServerLineLosesToTheTrackers)
{
    setLine(data() + "MorStart.SQF", 4, "+");
    setLine(data() + "SatStart.SQF", 4, "-");
    setLine(data() + "MorStart.SQF", 8, "+"); // its own orbit model line
    const auto &file = editions::morvaneEdition().files.startSwitches;
    // The file name here is only a label for the lines; nothing is read from it.
    const auto switches = tracker::StartSwitches::fromLines("MorStart.SQF", editions::startSwitchLines(file, data()));
    EXPECT_FALSE(switches.useRotorServer.effective);
    EXPECT_TRUE(switches.sgp8);
}

TEST_F(EditionSettings, WindowSizeFallsBackToWhatTheScreenWidthAllows)
{
    struct Case {
        int width;
        char line5;
        int dpi;
        WindowSize expected;
    };
    const Case cases[] = {
        {700, '+', 96, WindowSize::W1},  {700, '/', 96, WindowSize::W1},  {700, '-', 96, WindowSize::W1},
        {900, '+', 96, WindowSize::W2},  {900, '/', 96, WindowSize::W2},  {900, '-', 96, WindowSize::W1},
        {1200, '+', 96, WindowSize::W3}, {1200, '/', 96, WindowSize::W2}, {1200, '-', 96, WindowSize::W1},
        {1200, '-', 120, WindowSize::W2}, {700, '+', 120, WindowSize::W2},
        // W4 and W5 are not offered: the largest offered size is used.
        {1920, 'B', 96, WindowSize::W3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " pixels, line 5 " << c.line5 << ", " << c.dpi << " dpi");
        setLine(data() + "SatStartISS.SQF", 5, QString(c.line5));
        // Clears the dialogs recorded so far, so a failure message shows only the dialogs of this
        // start.
        dialogs.shown.clear();
        ASSERT_TRUE(startAs(editions::velkoraIssEdition(), c.dpi, c.width)) << dialogs.texts().join("\n").toStdString();
        // The size is worked out from the stored switches and the dpi passed in, not read back
        // from the window.
        EXPECT_EQ(session.switches.effectiveWindowSize(c.dpi), c.expected);
        // Needed because startAs builds the next Startup before the assignment releases this one.
        // Without the reset, the next start would still find the lock held.
        startup.reset(); // its instance lock goes with it
    }
}

// This test needs no started session, only the edition and numbers. With 0 standing for W1, the
// first three calls show the cycle W1, W2, W3 and back to W1 on a 1920-pixel screen at 96 dpi.
TEST(EditionWindowSizes, LabelCyclesThroughTheOfferedSizesOnly)
{
    const auto &iss = editions::velkoraIssEdition();
    // The tracker would go on to W4 on this screen; the edition returns to W1.
    EXPECT_EQ(editions::nextOfferedWindowSize(iss, 0, 1, 1920, 96), 1);
    EXPECT_EQ(editions::nextOfferedWindowSize(iss, 1, 2, 1920, 96), 2);
    EXPECT_EQ(editions::nextOfferedWindowSize(iss, 2, 3, 1920, 96), 0);
    // W3 needs 1024 pixels of screen width.
    EXPECT_EQ(editions::nextOfferedWindowSize(iss, 1, 2, 1000, 96), 0);
    // At 120 dpi on the same 1920-pixel screen, the step from the third position gives 1, that is
    // W2.
    EXPECT_EQ(editions::nextOfferedWindowSize(iss, 2, 3, 1920, 120), 1);
}

TEST_F(EditionSettings, IssStartsOnItsOwnGroupsAndWindowPlace)
{
    // Lines beginning with ";" are comments. Only "Standard" and "ISS" become groups, in file
    // order.
    writeFile(data() + "ISSFiles.sqf", "; the edition's groups\r\nStandard\r\n; comment between\r\nISS\r\n");
    writeFile(data() + "ISS.Sat", "");
    writeFile(data() + "SatFiles.SQF", "Other\r\n");
    // The tracker's position file and the edition's hold different values (11/22 and 55/66), so
    // the check shows which file was read.
    writeFile(data() + "SatPos.SQF", "11\r\n22\r\n0\r\n0\r\n");
    writeFile(data() + "SatPosIss.SQF", "55\r\n66\r\n0\r\n0\r\n");
    ASSERT_TRUE(startAs(editions::velkoraIssEdition())) << dialogs.texts().join("\n").toStdString();
    EXPECT_EQ(session.groups, QStringList({"Standard", "ISS"}));
    // The first group listed becomes the current group.
    EXPECT_EQ(session.currentGroup, "Standard");
    EXPECT_EQ(session.windowTitle(), " VelkoraISS V. 12.8c  Velkora [Standard]");
    EXPECT_EQ(session.orbitModel(), orbit::OrbitModel::Sgp4Sdp4);
    // The first line of the position file is the top and the second is the left: 55 and 66 from
    // the edition's file.
    EXPECT_EQ(session.windowPosition.top, 55);
    EXPECT_EQ(session.windowPosition.left, 66);

    // Closing the window stores the edition's own position, never the tracker's.
    session.windowPosition.top = 33;
    tracker::runShutdown(session, tracker::QuitPath::WindowClose, false, {});
    EXPECT_EQ(fileLines(data() + "SatPosIss.SQF").mid(0, 2), QStringList({"33", "66"}));
    EXPECT_EQ(fileLines(data() + "SatPos.SQF").mid(0, 2), QStringList({"11", "22"}));
    startup.reset(); // its instance lock goes with it
    // A fresh session shows that the stored top is read again on the next start. The first two
    // phases are enough, since the position is known once the window is created.
    tracker::TrackerSession again;
    again.edition = &editions::velkoraIssEdition();
    tracker::Startup restart(again, dialogs, hooks);
    ASSERT_TRUE(restart.beforeWindow(xdg.root() + "/bin", testsupport::kDefaultSettings, xdg.root(), 2026));
    ASSERT_TRUE(restart.createWindow(96));
    EXPECT_EQ(again.windowPosition.top, 33);
}

TEST_F(EditionSettings, DamagedIssStartFileIsNamed)
{
    setLine(data() + "SatStartISS.SQF", 9, "often");
    EXPECT_FALSE(startAs(editions::velkoraIssEdition()));
    ASSERT_EQ(dialogs.texts().size(), 1);
    EXPECT_TRUE(dialogs.texts().front().startsWith("Error while loading file SatStartISS.SQF!"))
        << dialogs.texts().front().toStdString();
}

// Both edition files are missing here. Startup puts them back with a single notice that names
// both, leaves the user's own SatStart.SQF as it was, and the current group comes out as
// "Standard".
TEST_F(EditionSettings, EditionFilesMissingFromAnOldFolderAreInstalledWithOneNotice)
{
    QFile::remove(data() + "SatStartISS.SQF");
    QFile::remove(data() + "ISSFiles.sqf");
    setLine(data() + "SatStart.SQF", 1, "+"); // the user's own settings stay
    ASSERT_TRUE(startAs(editions::velkoraIssEdition())) << dialogs.texts().join("\n").toStdString();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(dialogs.texts().front().contains("SatStartISS.SQF"));
    EXPECT_TRUE(dialogs.texts().front().contains("ISSFiles.sqf"));
    EXPECT_TRUE(QFile::exists(data() + "SatStartISS.SQF"));
    EXPECT_EQ(fileLines(data() + "SatStart.SQF").value(0), "+");
    EXPECT_EQ(session.currentGroup, "Standard");
}
