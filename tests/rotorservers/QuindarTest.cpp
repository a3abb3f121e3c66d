// Quindar against the simulated KCT card: the exact write sequences of the
// serial set-up and the A/D conversions, the CAT macros of the three radio
// families byte for byte, the rotor mapping with dead bands and clamps, and
// KCTIni2.SQF.

#include "TestClock.h"
#include "platform/SettingsFile.h"
#include "platform/SimulatedRotorBox.h"
#include "platform/TraceFile.h"
#include "platform/portio/SimulatedKctCard.h"
#include "platform/portio/TracingPortIo.h"
#include "rotorservers/quindar/KctCat.h"
#include "rotorservers/quindar/QuindarServer.h"
#include "support/DialogRecorder.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velkora;
using namespace velkora::rotorservers;
using namespace velkora::rotorservers::quindar;

namespace {

using test::TestClock;

// Waits move the test clock, so the simulated rotor turns during them.
struct ClockWaiter : platform::Waiter {
    // Advances the shared test clock by the whole wait and adds it to waited; the condition
    // argument is ignored, so a wait never ends early.
    explicit ClockWaiter(TestClock &c) : clock(c) {}
    void wait(int milliseconds, const std::function<bool()> & = {}) override
    {
        clock.ms += milliseconds;
        waited += milliseconds;
    }
    TestClock &clock;
    qint64 waited = 0;
};

// Turns the hex text of a test case into raw bytes.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// Lines starting with ";" or a blank are skipped and text after a semicolon is ignored. The file's
// dead-band values 2 and 4 come back as 3 and 5. 7E2 at 1200 baud gives mode 192 + 48 + 8 + 2 and
// rate 7 + 48; 8O1 at 4800 gives 64 + 16 + 12 + 2 and 12 + 48. Each address in the loop ($80,
// $FFFC, xyz) must make the read throw.
TEST(KctSettingsFile, SkipsCommentsIgnoresTextAfterTheSemicolonAndRefusesLowAddresses)
{
    QTemporaryDir dir;
    const QStringList lines{"; radio", "Icom; the family", " a blank line is skipped", "$300;", "A;", "B;", "25;",
                            "2;", "4;", "1;", "1200;", "E;", "7;", "2;", "4800;", "O;", "8;", "1;"};
    platform::SettingsWriter(dir.filePath("KCTIni2.SQF")).list(lines).commit();
    const KctSettings s = KctSettings::read(dir.path());
    EXPECT_EQ(s.family, "Icom");
    EXPECT_EQ(s.base, 0x300u);
    EXPECT_EQ(s.txPort, 'B');
    EXPECT_EQ(s.adDelayMs, 25);
    EXPECT_EQ(s.verticalDeadBand, 3);
    EXPECT_EQ(s.horizontalDeadBand, 5);
    EXPECT_EQ(serialModeByte(s.portA), 192 + 48 + 8 + 2);
    EXPECT_EQ(serialRateByte(s.portA), 7 + 48);
    EXPECT_EQ(serialModeByte(s.portB), 64 + 16 + 12 + 2);
    EXPECT_EQ(serialRateByte(s.portB), 12 + 48);
    EXPECT_EQ(characterTimeMs(s.portA), 10); // 11 bits at 1200 baud, rounded up

    s.write(dir.path());
    EXPECT_EQ(KctSettings::read(dir.path()).horizontalDeadBand, 5);

    for (const char *address : {"$80;", "$FFFC;", "xyz;"}) {
        QStringList bad = lines;
        bad[3] = address;
        platform::SettingsWriter(dir.filePath("KCTIni2.SQF")).list(bad).commit();
        EXPECT_THROW(KctSettings::read(dir.path()), platform::SettingsError) << address;
    }
}

// With calibration {0, 200, 10, 250} the azimuth span 250 - 10 = 240 gives factor 240/360, so 90
// degrees maps to 10 + 60 = 70. 400 degrees would give about 277 and is held at 255; -30 elevation
// is held at 0. A turning point in the south maps 0 degrees to 10 + 120 = 130.
TEST(KctRotorMapping, FactorsDeadBandsAndClamps)
{
    const KctCalibration c{0, 200, 10, 250};
    TrackerOptions o;
    EXPECT_DOUBLE_EQ(azimuthFactor(c, o), 240.0 / 360);
    EXPECT_DOUBLE_EQ(elevationFactor(c, o), 200.0 / 180); // end above 192: 180 degrees
    EXPECT_EQ(kctTargetReadings(90, 0, c, o).azimuth, 70);
    EXPECT_EQ(kctTargetReadings(400, 0, c, o).azimuth, 255); // not wrapped into one byte
    EXPECT_EQ(kctTargetReadings(0, -30, c, o).elevation, 0);
    EXPECT_DOUBLE_EQ(elevationFactor({0, 127, 0, 255}, o), 127.0 / 90);
    TrackerOptions south;
    south.southTurningPoint = true;
    EXPECT_EQ(kctTargetReadings(0, 0, c, south).azimuth, 130);
}

class QuindarCard : public ::testing::Test {
protected:
    // Writes all six settings files into one folder, reads them from there and opens the server,
    // so every access of the set-up lands in the trace.
    void start(const QStringList &ini, const QString &yaesuRx = "$11")
    {
        platform::SettingsWriter(dir.filePath("KCTIni2.SQF")).list(ini).commit();
        platform::SettingsWriter(dir.filePath("IcomAddresses.SQF")).list({"$60", "$62"}).commit();
        platform::SettingsWriter(dir.filePath("KCTBin.SQF")).list({"5", "250", "5", "250"}).commit();
        platform::SettingsWriter(dir.filePath("Flip.SQF")).list({"-", "-"}).commit();
        platform::SettingsWriter(dir.filePath("SatIni.SQF"))
            .list({"520", "JN58SD", "11.58", "48.14", "0", "50", "2", "10", "N"})
            .commit();
        platform::SettingsWriter(dir.filePath("YaesuPar.SQF")).list({yaesuRx, "$21", "57600", "FT-847"}).commit();
        server.readSettings(dir.path(), dir.path());
        server.open();
    }

    // The trace's "out"/"in" lines without their times, from line `from` on.
    QStringList accesses()
    {
        // Each trace line loses its first field, and lines whose remainder starts with "rotor" are
        // dropped, which leaves only port reads and writes.
        QFile file(dir.filePath("trace.txt"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QStringList result;
        for (const QString &line : QString::fromLatin1(file.readAll()).split('\n', Qt::SkipEmptyParts)) {
            const QString rest = line.section(' ', 1);
            if (!rest.startsWith("rotor"))
                result << rest;
        }
        return result;
    }

    // argc and argv are declared before app so they exist for as long as the application object.
    int argc = 1;
    char name[18] = "test_rotorservers";
    char *argv[1] = {name};
    QCoreApplication app{argc, argv};
    QTemporaryDir dir;
    TestClock clock;
    ClockWaiter waiter{clock};
    // The rotor box starts at 100/20. Box, card, trace and port access are declared in the order
    // they use each other, so each is built after the one it reads from.
    platform::SimulatedRotorBox box{{.startAzimuth = 100, .startElevation = 20}, clock};
    platform::portio::SimulatedKctCard card{box};
    platform::TraceFile trace{dir.filePath("trace.txt"), clock};
    platform::portio::TracingPortIo io{card, trace, &box};
    testsupport::DialogRecorder dialogs;
    QuindarServer server{io, waiter, dialogs};
};

// Base address $3E0, so the card is reached at 03e0 to 03e3; port A runs at 9600 8N1 and port B at
// 1200 7E2.
const QStringList kKenwoodIni{"Kenwood;", "$3E0;", "A;", "B;", "30;", "2;", "2;", "0;", "9600;", "N;", "8;", "1;",
                              "1200;", "E;", "7;", "2;"};

TEST_F(QuindarCard, SetUpAndConversionSequencesAreExact)
{
    start(kKenwoodIni);
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts().join("|").toStdString();
    const QStringList expected{
        // Port A 9600 8N1: mode 64 + 0 + 12 + 2, rate 14 + 48; port B 1200 7E2: 192 + 48 + 8 + 2, 7 + 48.
        "out 03e1 01", "out 03e2 4e", "out 03e2 3e", "out 03e1 03", "out 03e2 01", "out 03e1 00",
        "out 03e1 01", "out 03e3 fa", "out 03e3 37", "out 03e1 03", "out 03e3 01", "out 03e1 00",
        "out 03e0 00",
        // Azimuth, then elevation: 5 + round(245 x 100 / 360) = 73, 5 + round(245 x 20 / 180) = 32.
        "out 03e0 40", "out 03e0 60", "out 03e0 90", "out 03e0 40", "in 03e1 49",
        "out 03e0 00", "out 03e0 20", "out 03e0 30", "out 03e0 00", "in 03e1 20"};
    EXPECT_EQ(accesses(), expected);
    EXPECT_EQ(server.current().azimuth, 0x49);

    // The motion bits stay in every byte of a conversion.
    server.target("050 020");
    // 50 degrees is below the current 100, so the motion is left only.
    EXPECT_EQ(server.motion(), kLeft);
    const qsizetype before = accesses().size();
    clock.ms += kMotionTickMs;
    server.tick();
    // The same conversion bytes as at start-up, each with 0x08 added: 40 becomes 48, 60 becomes 68
    // and 90 becomes 98; the fifth entry is the read, whatever value it gets.
    EXPECT_EQ(accesses().mid(before, 5),
              (QStringList{"out 03e0 48", "out 03e0 68", "out 03e0 98", "out 03e0 48", accesses()[before + 4]}));
}

TEST_F(QuindarCard, RotorReachesItsTargetWithinItsDeadBandAndCloseStopsIt)
{
    start(kKenwoodIni);
    server.target("150 045");
    EXPECT_EQ(server.motion(), kRight | kUp);
    int ticks = 0;
    // The loop runs until the server stops its own timer, with a cap of 1000 ticks so a rotor that
    // never arrives cannot hang the test.
    while (server.timerActive() && ticks++ < 1000) {
        clock.ms += kMotionTickMs;
        server.tick();
    }
    EXPECT_EQ(card.control(), 0);
    EXPECT_NEAR(box.azimuth(), 150, 3);
    EXPECT_NEAR(box.elevation(), 45, 3);
    // A target inside the dead band (3 readings) moves nothing.
    server.target("151 045");
    // One degree more is less than the 3-reading dead band, so no motion starts.
    EXPECT_EQ(server.motion(), 0);
    server.target("300 000");
    // stopMotion clears the motor control even though a far target was just set.
    server.stopMotion();
    EXPECT_EQ(card.control(), 0);
}

// The macros run in order on one KctCat, and sent lists each expected write as a port letter with
// its hex bytes.
struct MacroCase {
    const char *family;
    std::vector<const char *> macros;
    std::vector<std::pair<char, const char *>> sent; // port, hex bytes
};

class QuindarMacros : public ::testing::TestWithParam<MacroCase> {};

TEST_P(QuindarMacros, SendExactlyTheFamilysBytesOnTheirPorts)
{
    const MacroCase &c = GetParam();
    KctSettings settings;
    settings.family = c.family;
    settings.rxPort = 'A';
    settings.txPort = 'B';
    IcomAddresses icom{0x60, 0x62};
    TrackerOptions options;
    KctCat cat(settings, icom, options, QLocale::c());
    std::vector<std::pair<char, QByteArray>> sent;
    int pauses = 0;
    for (const char *macro : c.macros)
        for (const CatStep &step : cat.macro(macro)) {
            // A step with port 0 is a pause and is only counted; each case must contain at least
            // one pause.
            if (step.port)
                sent.emplace_back(step.port, step.bytes);
            else
                ++pauses;
        }
    ASSERT_EQ(sent.size(), c.sent.size()) << c.family << " " << c.macros[0];
    for (size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].first, c.sent[i].first) << i;
        EXPECT_EQ(sent[i].second.toHex(' ').toStdString(), hex(c.sent[i].second).toHex(' ').toStdString()) << i;
    }
    EXPECT_GT(pauses, 0);
}

// 'A' is the RX port and 'B' the TX port set in the test, and the Icom address bytes 60 and 62
// come from IcomAddresses {0x60, 0x62}.
INSTANTIATE_TEST_SUITE_P(
    Families, QuindarMacros,
    ::testing::Values(
        // Yaesu: d2..d9 packed, then the opcodes of YaesuPar.SQF; the TX frequency also when 0.
        MacroCase{"Yaesu", {"SF0145800.000 0435000.000"}, {{'A', "1458000011"}, {'A', "4350000021"}}},
        MacroCase{"Yaesu", {"SF0145800.000"}, {{'A', "1458000011"}, {'A', "0000000021"}}},
        // "SM" after "SF": the mode commands carry the last frequency command's middle bytes.
        MacroCase{"Yaesu",
                  {"SF0145812.340 0435123.450", "SMUSB LSB"},
                  {{'A', "1458123411"}, {'A', "4351234521"}, {'A', "0151234517"}, {'A', "0051234527"}}},
        MacroCase{"Yaesu", {"RaOpen", "RaClose"}, {{'A', "0000000000"}, {'A', "000000000e"}, {'A', "8080808080"}}},
        // Icom with TX: sub band, RX, main band, TX on the TX port, sub band.
        MacroCase{"Icom",
                  {"SF0145800.123 0435000.000"},
                  {{'A', "fefe60e007d1fd"},
                   {'A', "fefe60e0052301804501fd"},
                   {'A', "fefe62e007d0fd"},
                   {'B', "fefe62e0050000003504fd"},
                   {'A', "fefe60e007d1fd"}}},
        MacroCase{"Icom", {"SF0145800.000"}, {{'A', "fefe60e0050000804501fd"}, {'A', "fefe60e007d1fd"}}},
        // CW switches the filter byte on; FM after it keeps it.
        MacroCase{"Icom",
                  {"SMCW FM", "SMFM"},
                  {{'A', "fefe60e007d1fd"},
                   {'A', "fefe60e0060301fd"},
                   {'A', "fefe62e007d0fd"},
                   {'B', "fefe62e0060501fd"},
                   {'A', "fefe60e007d1fd"},
                   {'A', "fefe60e007d1fd"},
                   {'A', "fefe60e0060501fd"}}},
        // Kenwood: 8 integer digits, so 145800 kHz is FA00145800000;
        MacroCase{"Kenwood", {"SF0145800.000"}, {{'A', "464130303134353830303030303b"}}},
        MacroCase{"Kenwood",
                  {"SF0145800.000 0435000.000"},
                  {{'A', "4443313b"}, {'A', "464130303134353830303030303b"}, {'A', "4443303b"},
                   {'A', "464130303433353030303030303b"}, {'A', "4443313b"}}},
        MacroCase{"Kenwood",
                  {"SMFM CWN"},
                  {{'A', "4443313b"}, {'A', "4d44343b"}, {'A', "4443303b"}, {'A', "4d44373b"}, {'A', "4443313b"},
                   {'A', "4149303b"}}}));

} // namespace
