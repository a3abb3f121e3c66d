/*
 * Checks RadioConfig's readers and writer for the per-brand parameter files and its
 * model-dependent link rules. It also checks RadioSetup's field checks and the
 * AuxiliaryFileEditor's line editing. RadioFilesTest writes each file into a temporary folder with
 * SettingsWriter and passes the path to the reader. Malformed values must throw
 * platform::SettingsError, while an unknown model is still accepted.
 */
#include "platform/SettingsFile.h"
#include "radio/AuxiliaryFileEditor.h"
#include "radio/RadioConfig.h"
#include "radio/RadioSetup.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velkora;
using namespace velkora::radio;

class RadioFilesTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Returns the full path so a test can pass it straight to a reader.
    QString file(const QString &name, const QStringList &lines)
    {
        const QString path = dir.path() + "/" + name;
        platform::SettingsWriter(path).list(lines).commit();
        return path;
    }
};

TEST_F(RadioFilesTest, IcomAddressPairsAndModelCodes)
{
    RadioConfig c;
    // The ';' line is skipped as a comment, and the test expects four pairs from the five pair
    // lines.
    c.readIcom(file("IcomPar.SQF", {"9600", "; first pair", "$60,$62", "$7C,$7C", "$4C,$4C", "$42,$42", "$10,$10"}));
    EXPECT_EQ(c.icom.baudRate, 9600);
    ASSERT_EQ(c.icom.addressPairs.size(), 4u);
    EXPECT_EQ(c.icom.addressPairs[0], (IcomAddressPair{0x60, 0x62}));

    c.readIcomName(file("IcomName.SQF", {"IC-7000", "$D1", "$D0"}));
    EXPECT_EQ(c.icom.subCode, 0x01); // single-receiver models: VFO B / VFO A
    EXPECT_EQ(c.icom.mainCode, 0x00);

    // Hex values without '$' are refused, in both the pair and the name files.
    EXPECT_THROW(c.readIcom(file("IcomPar.SQF", {"9600", "60,62"})), platform::SettingsError);
    EXPECT_THROW(c.readIcomName(file("IcomName.SQF", {"IC-910H", "D1"})), platform::SettingsError);
    // "fast", 4801 and a zero baud rate are all refused, as is a satellite-memory digit of 7.
    EXPECT_THROW(c.readYaesu(file("YaesuPar.SQF", {"$11", "$21", "fast"})), platform::SettingsError);
    EXPECT_THROW(c.readYaesu(file("YaesuPar.SQF", {"$11", "$21", "4801", "FT-847"})), platform::SettingsError);
    EXPECT_THROW(c.readYaesu(file("YaesuPar.SQF", {"11", "$21", "4800", "FT-847"})), platform::SettingsError);
    EXPECT_THROW(c.readKenwood(file("KenwoodPar.SQF", {"TS-2000", "0", "1", "TraceOn"})), platform::SettingsError);
    EXPECT_THROW(c.readKenwood(file("KenwoodPar.SQF", {"TS-2000", "9600", "7", "TraceOn"})), platform::SettingsError);
    c.readYaesu(file("YaesuPar.SQF", {"$11", "$21", "57600", "FT-1000"})); // an unknown model: the generic rules
    EXPECT_EQ(c.yaesu.baudRate, 57600);
}

TEST_F(RadioFilesTest, LinkSettingsOfTheSlowModels)
{
    RadioConfig c;
    c.brand = Brand::Kenwood;
    c.readKenwood(file("KenwoodPar.SQF", {"TS-790", "9600", "1", "TraceOn"}));
    // The file says 9600, but the TS-790 gets 4800 baud and 2 stop bits.
    EXPECT_EQ(c.baudRate(), 4800);
    EXPECT_EQ(c.stopBits(), 2);
    EXPECT_TRUE(c.kenwood.trace);
    // Changing only the model restores the file's 9600 and 1 stop bit, so the rule is applied on
    // each call, not when reading.
    c.kenwood.model = "TS-2000";
    EXPECT_EQ(c.baudRate(), 9600);
    EXPECT_EQ(c.stopBits(), 1);
}

TEST(RadioConfigRules, SatelliteModeOffMenuPerModel)
{
    const struct {
        Brand brand;
        const char *model;
        bool offered;
    } cases[] = {
        {Brand::Yaesu, "FT-847", true},    {Brand::Yaesu, "FT-817", true},   {Brand::Yaesu, "FT-736R", false},
        {Brand::Kenwood, "TS-2000", true}, {Brand::Kenwood, "TS-790", false}, {Brand::Kenwood, "Others", false},
        {Brand::Icom, "IC-910H", true},    {Brand::Icom, "IC-9100", true},   {Brand::Icom, "IC-821H", false},
        {Brand::Icom, "IC-7000", false},   {Brand::None, "", true},
    };
    for (const auto &c : cases) {
        RadioConfig config;
        config.brand = c.brand;
        // All three model names are set, so whichever brand the rule consults sees the case's
        // model.
        config.yaesu.model = config.kenwood.model = config.icom.model = c.model;
        // Brand None with no model still offers the menu.
        EXPECT_EQ(config.satelliteModeOffOffered(), c.offered) << c.model;
    }
}

TEST_F(RadioFilesTest, WrittenFilesReadBack)
{
    RadioConfig c;
    c.brand = Brand::Icom;
    c.icom.model = "IC-821H";
    // For the IC-821H the defaults read back as sub 0xD0 and main 0xD1, unlike the 0x01/0x00 the
    // IC-7000 file gives.
    applyIcomModelDefaults(c.icom);
    c.icom.addressPairs = {{0x4C, 0x62}};
    c.rtsHigh = true;
    // The trailing '/' matters: the brand, Icom parameter, Icom name and RTS12 files are written
    // into this folder.
    c.write(dir.path() + "/");
    RadioConfig back;
    back.readBrand(dir.path() + "/TRX.SQF");
    back.readIcom(dir.path() + "/IcomPar.SQF");
    back.readIcomName(dir.path() + "/IcomName.SQF");
    back.readLines(dir.path() + "/RTS12.SQF");
    EXPECT_EQ(back.brand, Brand::Icom);
    EXPECT_EQ(back.icom.addressPairs, c.icom.addressPairs);
    EXPECT_EQ(back.icom.subCode, 0xD0);
    EXPECT_EQ(back.icom.mainCode, 0xD1);
    // rtsHigh round-trips, and the unset dtrHigh reads back false.
    EXPECT_TRUE(back.rtsHigh);
    EXPECT_FALSE(back.dtrHigh);
}

TEST_F(RadioFilesTest, AuxiliaryEditorEditsAndSaves)
{
    const QString path = file("Doppler.SQF", {"a", "b", "c"});
    AuxiliaryFileEditor editor(path);
    EXPECT_EQ(editor.caption("/x/Doppler.SQF"), "Auxiliary Files Editor [/x/Doppler.SQF]");
    // Marking a line copies it into editLine.
    editor.mark(1);
    EXPECT_EQ(editor.editLine, "b");
    editor.editLine = "b2";
    // The copy is inserted after the marked line, and the mark moves to it (index 2).
    editor.duplicate();
    EXPECT_EQ(editor.lines(), QStringList({"a", "b", "b2", "c"}));
    EXPECT_EQ(editor.marked(), 2);
    editor.editLine = "B";
    editor.mark(1);
    // Set again because mark(1) replaced editLine with "b".
    editor.editLine = "B";
    editor.modify();
    editor.mark(0);
    // Removing the marked first line leaves the mark at 0.
    editor.remove();
    EXPECT_EQ(editor.marked(), 0);
    EXPECT_EQ(platform::readLines(path), QStringList({"a", "b", "c"})); // nothing written before "Save"
    editor.save();
    EXPECT_EQ(platform::readLines(path), QStringList({"B", "b2", "c"}));
}

TEST(RadioSetupForm, PortAndDelayFieldRules)
{
    tracker::TrackerSession session;
    session.station.radio1Port = 3;
    RadioSetup setup(RadioConfig{}, session);
    struct Case {
        SetupField field;
        const char *text;
        bool ok;
    };
    for (const Case c : {Case{SetupField::Port, "12", true}, Case{SetupField::Port, "100", false},
                         Case{SetupField::Port, "1a", false}, Case{SetupField::Port, "", true},
                         Case{SetupField::CatDelay, "80", true}, Case{SetupField::CatDelay, "80ms", false}})
        EXPECT_EQ(setup.edit(c.field, c.text), c.ok) << c.text;
    // The empty port field counts as 0 (`setup.portNumber == 0`).
    EXPECT_EQ(setup.portNumber, 0);   // the empty field counts as 0
    EXPECT_EQ(setup.catDelayMs, 80);  // a refused value leaves the last good one

    setup.config.brand = Brand::Yaesu;
    // Choosing the FT-736R model sets its opcodes 0x1E and 0x2E.
    setup.choose("Model", "FT-736R");
    EXPECT_EQ(setup.config.yaesu.receiveOpcode, 0x1E);
    EXPECT_EQ(setup.config.yaesu.transmitOpcode, 0x2E);
    // The Kenwood kind list spells its first entry "Modell".
    EXPECT_EQ(RadioSetup::kinds(Brand::Kenwood), QStringList({"Modell", "Baudrate", "S-Store", "Trace"}));
    setup.config.icom.addressPairs = {{0x60, 0x60}};
    setup.setAddress(0, 300, 0x62);
    // The 300 given for the first address shows as $FF, beside $62.
    EXPECT_EQ(setup.addressRows(), QStringList{" $FF    $62"});
}
