// The rotor dialog and the rotor setup dialog: validation, what is sent,
// what "Store" writes, and what a second instance does with the rotor.

#include "platform/SettingsFile.h"
#include "rotor/RotorDialogModel.h"
#include "rotor/RotorSetupModel.h"
#include "support/DialogRecorder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velkora;
using namespace velkora::rotor;

namespace {

// connect always succeeds and every macro is kept, so the tests can inspect what was sent.
struct SilentConversation : RotorConversation {
    bool connect(const QString &, const QString &) override { return connected = true; }
    bool isConnected() const override { return connected; }
    void execute(const QString &macro) override { macros << macro; }
    void poke(const QString &, const QString &) override {}
    void disconnect() override { connected = false; }
    bool connected = false;
    QStringList macros;
};

// Returns ++starts > 0, which is always true. It counts calls so the second-instance test can
// check that none were made.
struct CountingStarter : ProgramStarter {
    bool start(const QString &, const QString &) override { return ++starts > 0; }
    int starts = 0;
};

struct NoWait : Sleeper {
    void sleepMs(int) override {}
};

class RotorDialogs : public ::testing::Test {
protected:
    // Copies the delivered SQF settings into a temporary folder, so Store and save calls write
    // there and not into the source tree. The data folder path ends in a slash, and programs are
    // looked up in bin/ beneath it, which holds no server file.
    RotorDialogs()
    {
        const QDir delivered(VELKORA_SOURCE_DIR "/data/settings/Velkora");
        for (const QString &file : delivered.entryList({"*.SQF"}, QDir::Files))
            QFile::copy(delivered.filePath(file), dir.filePath(file));
        session.folders.dataFolder = dir.path() + "/";
        session.folders.programFolder = dir.path() + "/bin/";
        session.station.turningPoint = 'N';
        session.switches.useRotorServer = {true, true};
        control.settings().readCorrections(dir.path());
        control.settings().readParkPosition(dir.path());
    }

    // Reads a settings file from the temporary folder as a list of lines.
    QStringList lines(const char *file) const { return platform::readLines(dir.filePath(file)); }

    QTemporaryDir dir;
    tracker::TrackerSession session;
    testsupport::DialogRecorder dialogs;
    SilentConversation conversation;
    CountingStarter starter;
    NoWait noWait;
    RotorControl control{session, dialogs, conversation, starter, noWait, QLocale::c()};
};

// execute fails while both fields are empty, and a refused elevation leaves the last accepted one.
// A successful execute switches steering off before it sends.
TEST_F(RotorDialogs, ManualPositionSwitchesSteeringOffAndSends)
{
    control.startLink();
    session.switches.rotorControl.current = true;
    RotorDialogModel model(control);
    EXPECT_FALSE(model.execute()); // both fields empty: beep
    EXPECT_TRUE(model.setManualElevation("30"));
    EXPECT_FALSE(model.setManualElevation("91")); // refused, 30 stays
    EXPECT_TRUE(model.setManualAzimuth("360"));
    EXPECT_TRUE(model.execute());
    EXPECT_EQ(control.rotorLabel(), "R-");
    EXPECT_EQ(conversation.macros.last(), "360 030"); // 359.9 in whole degrees
    // A standard direction sends its azimuth with elevation 0.
    control.standardDirection({"East", 90});
    EXPECT_EQ(conversation.macros.last(), "090 000");
}

// A park field keeps an out-of-range value even though its setter reports failure. Corrections are
// shown and saved rounded to the current decimals, -2.25 becoming -2.3 with one decimal.
TEST_F(RotorDialogs, ParkFieldsTakeOutOfRangeValuesAndCorrectionsShowDecimals)
{
    RotorDialogModel model(control);
    EXPECT_FALSE(model.setParkElevation("95")); // beeps, taken all the same
    EXPECT_EQ(control.settings().parkElevation, 95);
    control.settings().decimals = 1;
    // With one decimal, the 0.1 step is enabled and the 0.01 step is not.
    EXPECT_TRUE(model.correctionStepEnabled(0.1));
    EXPECT_FALSE(model.correctionStepEnabled(0.01));
    control.settings().azimuthCorrection = -2.25;
    EXPECT_EQ(model.azimuthCorrectionText(), " -2.3");
    model.saveCorrections(dir.path());
    EXPECT_EQ(lines("AntKorr.SQF"), (QStringList{"0.0", "-2.3"}));
    EXPECT_EQ(lines("SatIni.SQF").at(10), "-2");
    EXPECT_EQ(lines("SatIni.SQF").at(12), "auto"); // the other lines as they stood
}

// Invalid setup values are refused before they can reach SatIni.SQF. An LPT value of 5, 12 or a
// letter is refused, while 0 clears the port address. The turning point is upper-cased, -91 is
// refused as minimum elevation, and an empty delay is flagged yet shown as 0.
TEST_F(RotorDialogs, SetupValuesAreValidatedBeforeTheyReachSatIni)
{
    RotorSetupModel setup(control, session, dialogs);
    setup.load();
    setup.show();
    EXPECT_EQ(setup.portAddress(), "$0278");
    for (const char *refused : {"5", "12", "a"})
        EXPECT_FALSE(setup.editValue(ValueRow::Lpt, refused)) << refused;
    EXPECT_TRUE(setup.editValue(ValueRow::Lpt, "0"));
    EXPECT_EQ(setup.portAddress(), "");
    EXPECT_TRUE(setup.editValue(ValueRow::TurningPoint, "s"));
    EXPECT_EQ(setup.valueText(ValueRow::TurningPoint), "S");
    EXPECT_FALSE(setup.editValue(ValueRow::MinimumElevation, "-91"));
    EXPECT_TRUE(setup.editValue(ValueRow::MinimumElevation, "-5"));
    EXPECT_FALSE(setup.editValue(ValueRow::Delay, "")); // flagged, counts as 0
    EXPECT_EQ(setup.valueText(ValueRow::Delay), "0");
}

TEST_F(RotorDialogs, ChoosingAndStoringAnInterface)
{
    RotorSetupModel setup(control, session, dialogs);
    setup.load();
    setup.show();
    // Position of the named interface in setup.interfaces(), or -1; this index is what
    // RotorInterface.SQF stores.
    const auto indexOf = [&](const QString &name) {
        for (int i = 0; i < static_cast<int>(setup.interfaces().size()); ++i)
            if (setup.interfaces()[static_cast<std::size_t>(i)].name == name)
                return i;
        return -1;
    };
    setup.chooseInterface(indexOf("Qubra")); // no server file in the program folder
    EXPECT_FALSE(setup.serverInUse());
    EXPECT_TRUE(setup.searchEnabled());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(dialogs.shown[0].text.startsWith("Server program " + dir.path() + "/bin/trovask could not be found!"));

    // With no path, serverFound reports the server file missing; with a path, it takes that server
    // into use.
    setup.serverFound(std::nullopt);
    EXPECT_TRUE(dialogs.shown.back().text.startsWith("The server file could not be found!"));
    setup.serverFound(QString("/opt/servers/trovask"));
    EXPECT_TRUE(setup.serverInUse());
    setup.store();
    EXPECT_EQ(lines("RotorServer.SQF"), QStringList{"/opt/servers/trovask"});
    EXPECT_EQ(lines("RotorInterface.SQF"), QStringList{QString::number(indexOf("Qubra"))});
    EXPECT_EQ(lines("SatStart.SQF").at(3), "+");
    EXPECT_EQ(readInterfaceTable(dir.path()).at(static_cast<std::size_t>(indexOf("Qubra"))).serverPath,
              "/opt/servers/trovask");
    EXPECT_TRUE(dialogs.shown.back().text.startsWith("Restart Velkora when the settings changed!\n"));

    // Choosing None drops the server and hides the value rows.
    setup.chooseInterface(indexOf("None"));
    EXPECT_FALSE(setup.serverInUse());
    EXPECT_FALSE(setup.valuesShown());
}

// Turning flip on clears rotor450, disables the option and shows kFlipWarning once. With flip off
// but turning point S, setRotor450(true) still leaves the option off.
TEST_F(RotorDialogs, FlipRulesOutThe450DegreeOption)
{
    RotorSetupModel setup(control, session, dialogs);
    setup.setRotor450(true);
    EXPECT_TRUE(control.settings().rotor450);
    setup.setFlip(true, true);
    EXPECT_FALSE(control.settings().rotor450);
    EXPECT_FALSE(setup.rotor450Enabled());
    EXPECT_EQ(dialogs.texts(), QStringList{kFlipWarning});
    setup.setFlip(false, true);
    session.station.turningPoint = 'S';
    setup.setRotor450(true);
    EXPECT_FALSE(control.settings().rotor450);
    setup.storeSteeringOptions();
    // Flip.SQF is written as two minus lines and MorRotOpt.SQF as five lines.
    EXPECT_EQ(lines("Flip.SQF"), (QStringList{"-", "-"}));
    EXPECT_EQ(lines("MorRotOpt.SQF").size(), 5);
}

// A second instance starts no server and sends no macro through start, manual position, park or
// close.
TEST_F(RotorDialogs, SecondInstanceStartsNoServerAndSendsNothing)
{
    session.secondInstance = true;
    control.startLink();
    control.manualPosition(10, 10);
    control.park();
    control.closeLink();
    EXPECT_EQ(starter.starts, 0);
    EXPECT_TRUE(conversation.macros.isEmpty());
}

// The delivered MorRotOpt.SQF reads as interval mode with a 10-second interval, while a file whose
// first line is x makes readUpdateOptions throw SettingsError. Flip.SQF with two plus lines turns
// flip on, and rotor450 stays off.
TEST_F(RotorDialogs, SettingsFilesWithBadContentAreRefused)
{
    RotorSettings settings;
    settings.readUpdateOptions(dir.path());
    EXPECT_EQ(settings.mode, UpdateMode::Interval);
    EXPECT_DOUBLE_EQ(settings.updateInterval, 10);
    QFile file(dir.filePath("MorRotOpt.SQF"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x\r\n10\r\n5\r\nk\r\n-\r\n");
    file.close();
    EXPECT_THROW(settings.readUpdateOptions(dir.path()), platform::SettingsError);
    QFile flip(dir.filePath("Flip.SQF"));
    ASSERT_TRUE(flip.open(QIODevice::WriteOnly));
    flip.write("+\r\n+\r\n");
    flip.close();
    settings.readFlip(dir.path());
    EXPECT_TRUE(settings.flip);
    EXPECT_FALSE(settings.rotor450); // flip rules it out
}

} // namespace
