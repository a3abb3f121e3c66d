/*
 * Checks ObserverSetup, the model behind the setup dialog. First comes a per-item edit check that
 * needs no session. Then a session-bound setup keeps edits until store writes the station and
 * window-position files and copies selected values into the session. The tests cover refused and
 * empty edits, locator validation at store time, a failed store, conversion between locator and
 * degrees with its confirmation, and the clock for the entered UTC offset. Dialogs go to the
 * DialogRecorder; answers pushed onto it decide confirmations, and with none queued the conversion
 * goes ahead.
 */
#include "observer/ObserverSetup.h"
#include "platform/SettingsFile.h"
#include "support/DialogRecorder.h"
#include "support/SettingsEditing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velkora;
using namespace velkora::observer;

namespace {

// Folder of the delivered settings files, copied into each test's temporary folder.
const QString kDelivered = VELKORA_SOURCE_DIR "/data/settings/Velkora/";

// One table row: the item, the typed text, the expected verdict and, unless refused, the value the
// item ends up with.
struct EditCase {
    ObserverItem item;
    const char *typed;
    EditVerdict verdict;
    const char *value; // what the item then holds
};

} // namespace

TEST(ObserverItemsTest, EachEditIsCheckedByItsItemsRule)
{
    using enum ObserverItem;
    const EditVerdict ok = EditVerdict::Accepted, no = EditVerdict::Refused, zero = EditVerdict::EmptyAsZero;
    // As the cases show, the UTC offset takes whole hours from -15 to 15 or auto in any case.
    // Altitude takes -1000 to 10000, turns a comma into a point, and lets a lone minus or a
    // trailing point through while typing. Longitude takes ±180 but not a lone minus, while
    // latitude takes ±90 and a lone minus. The locator is upper-cased and checked as a prefix, so
    // JO passes but JS, JO4A and JO40HY fail. The source mask takes 1 to 12 characters.
    const EditCase cases[] = {
        {UtcOffset, "15", ok, "15"},        {UtcOffset, "-15", ok, "-15"},     {UtcOffset, "16", no, ""},
        {UtcOffset, "-16", no, ""},         {UtcOffset, "AUTO", ok, "AUTO"},   {UtcOffset, "aUtO", ok, "aUtO"},
        {UtcOffset, "5,5", no, ""},         {UtcOffset, "au", no, ""},         {UtcOffset, "", zero, "0"},
        {Altitude, "10000", ok, "10000"},   {Altitude, "10001", no, ""},       {Altitude, "-1000", ok, "-1000"},
        {Altitude, "-1001", no, ""},        {Altitude, "-", ok, "-"},          {Altitude, "12.", ok, "12."},
        {Altitude, "12,5", ok, "12.5"},     {Altitude, "12a", no, ""},         {Altitude, "", zero, "0"},
        {Longitude, "-180", ok, "-180"},    {Longitude, "180,0", ok, "180.0"}, {Longitude, "180.1", no, ""},
        {Longitude, "-", no, ""},           {Longitude, "-8", ok, "-8"},       {Longitude, "8.", ok, "8."},
        {Longitude, "", zero, "0"},         {Latitude, "-", ok, "-"},          {Latitude, "-90", ok, "-90"},
        {Latitude, "90.5", no, ""},         {Latitude, "45-", no, ""},         {Latitude, "4e", no, ""},
        {Locator, "jo40hb", ok, "JO40HB"},  {Locator, "JO", ok, "JO"},         {Locator, "JS", no, ""},
        {Locator, "JO4A", no, ""},          {Locator, "JO40HY", no, ""},       {Locator, "JO40HBA", no, ""},
        {Locator, "", no, ""},              {SourceMask, "*.txt", ok, "*.txt"},
        {SourceMask, "123456789012", ok, "123456789012"},                      {SourceMask, "1234567890123", no, ""},
        {SourceMask, "", no, ""},
    };
    for (const EditCase &c : cases) {
        SCOPED_TRACE(observerItemName(c.item).toStdString() + " \"" + c.typed + "\"");
        const EditCheck check = checkObserverEdit(c.item, c.typed);
        EXPECT_EQ(check.verdict, c.verdict);
        // A refused edit leaves the item unchanged, so its value is not compared.
        if (c.verdict != EditVerdict::Refused) {
            EXPECT_EQ(check.value, c.value);
        }
    }
}

class ObserverSetupTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString data = dir.path() + "/";
    testsupport::DialogRecorder dialogs;
    tracker::TrackerSession session;

    ObserverSetupTest()
    {
        for (const char *file : {"SatIni.SQF", "SatPos.SQF"})
            QFile::copy(kDelivered + file, data + file);
        session.folders.dataFolder = data;
        session.station = tracker::StationSettings::read(data);
        // The window position is read as well, because store writes it back together with the new
        // top and left.
        session.windowPosition = tracker::WindowPosition::read(data);
    }

    QStringList lines(const char *file) const { return platform::readLines(data + file); }
};

TEST_F(ObserverSetupTest, ARefusedEditKeepsTheValueAndAnEmptyNumberBecomesZero)
{
    ObserverSetup setup(session, dialogs);
    EXPECT_EQ(setup.text(ObserverItem::UtcOffset), "auto");
    EXPECT_FALSE(setup.edit(ObserverItem::UtcOffset, "16"));
    EXPECT_EQ(setup.text(ObserverItem::UtcOffset), "auto");
    EXPECT_TRUE(setup.edit(ObserverItem::UtcOffset, "-5"));
    EXPECT_EQ(setup.text(ObserverItem::UtcOffset), "-5");
    // An empty altitude becomes 0 yet edit returns false, so edit reports true only for an
    // accepted verdict.
    EXPECT_FALSE(setup.edit(ObserverItem::Altitude, ""));
    EXPECT_EQ(setup.text(ObserverItem::Altitude), "0");
}

TEST_F(ObserverSetupTest, StoringAFourCharacterLocatorIsRefusedAndWritesNothing)
{
    const QStringList stationBefore = lines("SatIni.SQF");
    const QStringList positionBefore = lines("SatPos.SQF");
    ObserverSetup setup(session, dialogs);
    ASSERT_TRUE(setup.edit(ObserverItem::Locator, "JO40"));
    ASSERT_TRUE(setup.edit(ObserverItem::Altitude, "99"));
    // Selecting another item first shows that a refused store moves the selection back to the
    // locator.
    setup.select(ObserverItem::UtcOffset);

    EXPECT_FALSE(setup.store(1, 2));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, platform::DialogKind::Warning);
    EXPECT_EQ(dialogs.shown[0].text, "The QTH locator JO40 is invalid,\ncorrect it, please.");
    EXPECT_EQ(setup.selected(), ObserverItem::Locator);
    EXPECT_EQ(lines("SatIni.SQF"), stationBefore);
    EXPECT_EQ(lines("SatPos.SQF"), positionBefore);
    // The session keeps the delivered altitude, so a refused store copies nothing into it.
    EXPECT_EQ(session.station.altitude, "520");
}

TEST_F(ObserverSetupTest, StoreWritesTheSixValuesAndKeepsTheOtherLinesOfTheFiles)
{
    // Lines other dialogs wrote for the next start, an optional 15th line, and
    // a main-window value that is kept as it is.
    testsupport::setLine(data + "SatIni.SQF", 6, "75");
    testsupport::setLine(data + "SatIni.SQF", 15, "/home/op/keps.txt");
    session.windowPosition.kept1 = 7;
    ObserverSetup setup(session, dialogs);
    for (const auto &[item, text] : {std::pair{ObserverItem::Altitude, "112,5"}, {ObserverItem::Locator, "jo40hb"},
                                     {ObserverItem::Longitude, "8,63"}, {ObserverItem::Latitude, "50.06"},
                                     {ObserverItem::UtcOffset, "-3"}, {ObserverItem::SourceMask, "*.tle"}})
        ASSERT_TRUE(setup.edit(item, text));

    ASSERT_TRUE(setup.store(120, 240));
    EXPECT_TRUE(dialogs.shown.empty());
    const QStringList station = lines("SatIni.SQF");
    // All 15 lines survive, including the optional last one and the line set at 6.
    ASSERT_EQ(station.size(), 15);
    EXPECT_EQ(station.mid(0, 4), QStringList({"112.5", "JO40HB", "8.63", "50.06"}));
    EXPECT_EQ(station[5], "75");
    EXPECT_EQ(station.mid(12), QStringList({"-3", "*.tle", "/home/op/keps.txt"}));
    // The window-position file gets the two given values followed by kept1, 7, and a fourth value.
    EXPECT_EQ(lines("SatPos.SQF"), QStringList({"120", "240", "7", "0"}));

    EXPECT_EQ(session.station.locator, "JO40HB");
    EXPECT_DOUBLE_EQ(session.station.longitude, 8.63);
    EXPECT_EQ(session.station.catDelayMs, 50); // the session's other values wait for the next start
    // The UTC offset reaches the session at once, unlike the values that wait for the next start.
    EXPECT_DOUBLE_EQ(session.utcOffsetHours, -3);
    EXPECT_EQ(session.windowPosition.top, 120);
}

TEST_F(ObserverSetupTest, StoreFailureIsReportedAndNotTakenAsDone)
{
    // A data folder that does not exist makes the write fail; the error dialog names the station
    // file.
    session.folders.dataFolder = data + "missing/";
    ObserverSetup setup(session, dialogs);
    EXPECT_FALSE(setup.store(0, 0));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, platform::DialogKind::Error);
    EXPECT_TRUE(dialogs.shown[0].text.contains("SatIni.SQF"));
}

TEST_F(ObserverSetupTest, LocatorAndDegreesConvertBothWays)
{
    struct Case {
        const char *locator, *longitude, *latitude;
    };
    // Each locator is converted to the centre of its sub square. A different locator is then
    // overwritten by converting the degrees back, which must give the same six characters.
    for (const Case &c : {Case{"JO40HB", "8.63", "50.06"}, Case{"FN31PR", "-72.71", "41.73"}}) {
        SCOPED_TRACE(c.locator);
        ObserverSetup setup(session, dialogs);
        ASSERT_TRUE(setup.edit(ObserverItem::Locator, c.locator));
        ASSERT_TRUE(setup.locatorToDegrees());
        EXPECT_EQ(setup.text(ObserverItem::Longitude), c.longitude);
        EXPECT_EQ(setup.text(ObserverItem::Latitude), c.latitude);

        ASSERT_TRUE(setup.edit(ObserverItem::Locator, "AA00AA"));
        setup.degreesToLocator();
        EXPECT_EQ(setup.text(ObserverItem::Locator), c.locator);
    }
    // Two conversions show two confirmations, so degreesToLocator asks nothing.
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].kind, platform::DialogKind::Confirmation);
    EXPECT_EQ(dialogs.shown[0].text,
              "Longitude and latitude will be calculated for the center of the sub square.\n"
              "Therefore you should not continue if you entered already the exact longitude and\n"
              "latitude of your location.\nDo you want to continue?");
}

TEST_F(ObserverSetupTest, LocatorToDegreesNeedsSixCharactersAndAYes)
{
    ObserverSetup setup(session, dialogs);
    ASSERT_TRUE(setup.edit(ObserverItem::Locator, "JO40"));
    // Four characters are refused before any confirmation is shown.
    EXPECT_FALSE(setup.locatorToDegrees());
    EXPECT_TRUE(dialogs.shown.empty());

    ASSERT_TRUE(setup.edit(ObserverItem::Locator, "JO40HB"));
    dialogs.answers.push_back(platform::DialogAnswer::No);
    // With No the call still returns true, but longitude keeps its value from the copied settings.
    EXPECT_TRUE(setup.locatorToDegrees());
    EXPECT_EQ(setup.text(ObserverItem::Longitude), "11.58");
}

TEST_F(ObserverSetupTest, ClockShowsThePcTimeInTheEnteredZone)
{
    // The PC time is 12:00 at UTC+2, so 10:00 UTC. Auto shows 12:00 unchanged, -5 gives 10 - 5 =
    // 05:00, and 15 gives 10 + 15 = 25, which is 01:00 on the next day.
    const QDateTime now(QDate(2025, 6, 28), QTime(12, 0, 0), Qt::OffsetFromUTC, 2 * 3600);
    ObserverSetup setup(session, dialogs);
    for (const auto &[offset, shown] : {std::pair{"auto", "28.06.2025  12:00:00"}, {"-5", "28.06.2025  05:00:00"},
                                        {"15", "29.06.2025  01:00:00"}}) {
        ASSERT_TRUE(setup.edit(ObserverItem::UtcOffset, offset));
        EXPECT_EQ(setup.clockText(now), shown) << offset;
    }
}
