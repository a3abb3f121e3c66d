// The tracker's rotor options as Zorbalt and Quindar read them from the
// servers' base folder: flip mode or turning point S force the 450-degree
// rotor off; Quindar also takes the CAT delay and the Yaesu opcodes.

#include "platform/SettingsFile.h"
#include "rotorservers/RotorOptions.h"
#include "rotorservers/quindar/KctSettings.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velkora;
using namespace velkora::rotorservers;

namespace {

QStringList satIni(const char *turningPoint)
{
    return {"520", "JN58SD", "11.58", "48.14", "0", "35", "2", "10", turningPoint};
}

// Each case is flip flag, 450 flag and turning point, then the expected flip, 450 and south
// results. With "-+N" the 450-degree rotor stays on (azimuth range 450, elevation limit 90). "++N"
// turns flip on and forces 450 off (360, 180). "-+S" forces 450 off through the south turning
// point. "--N" leaves both off.
TEST(RotorOptions, FlipOrTurningPointSouthForceThe450DegreeRotorOff)
{
    struct Case {
        const char *flip;
        const char *range450;
        const char *turningPoint;
        bool flipOn, range450On, south;
    };
    for (const Case &c : {Case{"-", "+", "N", false, true, false}, Case{"+", "+", "N", true, false, false},
                          Case{"-", "+", "S", false, false, true}, Case{"-", "-", "N", false, false, false}}) {
        QTemporaryDir base;
        // Flip.SQF holds the flip flag, then the 450 flag, with "+" for on and "-" for off.
        platform::SettingsWriter(base.filePath("Flip.SQF")).list({c.flip, c.range450}).commit();
        platform::SettingsWriter(base.filePath("SatIni.SQF")).list(satIni(c.turningPoint)).commit();
        const RotorOptions o = RotorOptions::read(base.path());
        // Labels a failing case by its three inputs, for example "-+S".
        const std::string which = std::string(c.flip) + c.range450 + c.turningPoint;
        EXPECT_EQ(o.flip, c.flipOn) << which;
        EXPECT_EQ(o.range450, c.range450On) << which;
        EXPECT_EQ(o.southTurningPoint, c.south) << which;
        EXPECT_EQ(o.azimuthRange(), c.range450On ? 450 : 360) << which;
        EXPECT_EQ(o.elevationLimit(), c.flipOn ? 180 : 90) << which;
    }
}

TEST(RotorOptions, QuindarAlsoTakesTheCatDelayAndTheYaesuOpcodes)
{
    QTemporaryDir base;
    platform::SettingsWriter(base.filePath("Flip.SQF")).list({"-", "+"}).commit();
    platform::SettingsWriter(base.filePath("SatIni.SQF")).list(satIni("N")).commit();
    platform::SettingsWriter(base.filePath("YaesuPar.SQF")).list({"$1E", "$2E", "4800", "FT-736R"}).commit();
    const quindar::TrackerOptions o = quindar::TrackerOptions::read(base.path());
    EXPECT_TRUE(o.range450);
    // 35 is the sixth entry satIni writes.
    EXPECT_EQ(o.catDelayMs, 35);
    EXPECT_EQ(o.yaesuRxOpcode, 0x1E);
    EXPECT_EQ(o.yaesuTxOpcode, 0x2E);

    // "$1E" reads as hex 0x1E, but "1G" is no hex number, so reading the whole options fails with
    // SettingsError.
    platform::SettingsWriter(base.filePath("YaesuPar.SQF")).list({"$1G", "$2E", "4800", "FT-736R"}).commit();
    EXPECT_THROW(quindar::TrackerOptions::read(base.path()), platform::SettingsError);
}

} // namespace
