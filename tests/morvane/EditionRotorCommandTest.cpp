// The editions' rotor command text: the decimals follow the server's program
// name, the separator the locale; other servers get whole degrees.

#include "rotor/EditionRotorCommand.h"

#include <gtest/gtest.h>

namespace velkora::rotor {
namespace {

TEST(EditionRotorCommand, TextFollowsTheServerName)
{
    const QLocale point(QLocale::English, QLocale::UnitedStates);
    const QLocale comma(QLocale::German, QLocale::Germany);
    struct Case {
        QString server;
        double azimuth, elevation;
        const QLocale &locale;
        QString expected;
    };
    const Case cases[] = {
        {"Pelmira", 123.44, 5.06, point, "123.44 005.06"},
        {"/usr/bin/ZORBALT", 123.44, 5.06, point, "123.4 005.1"},
        {"C:\\Velkora\\trovask.exe", 123.44, 5.06, point, "123.4 005.1"},
        {"ArsRotor", 123.44, 5.06, point, "123 5"},
        {"Pelmira", 123.44, 5.06, comma, "123,44 005,06"},
        {"Zorbalt", 123.44, 5.06, comma, "123,4 005,1"},
        {"ArsRotor", 123.44, 5.06, comma, "123 5"},
        // Halfway values go to the even number.
        {"ArsRotor", 122.5, 123.5, point, "122 124"},
        {"pelmira", 122.5, 123.5, point, "122.50 123.50"},
        {"ArsRotor", 0.4, -2.5, point, "0 -2"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(editionRotorCommandText(c.server, c.azimuth, c.elevation, c.locale), c.expected) << c.server.toStdString();
}

TEST(EditionRotorCommand, CorrectionsAddStationFileAndDialogSteps)
{
    EditionCorrections corrections;
    corrections.satIniAzimuth = -3;
    corrections.satIniElevation = 2;
    for (int i = 0; i < 100; ++i) {
        corrections.stepAzimuth(+1);
        corrections.stepElevation(-1);
    }
    // The dialog's steps stop at their limits.
    EXPECT_EQ(corrections.dialogAzimuth, 90);
    EXPECT_EQ(corrections.dialogElevation, -45);
    RotorSettings settings;
    settings.azimuthCorrection = 11; // from AntKorr.SQF, which the editions do not use
    corrections.applyTo(settings);
    EXPECT_DOUBLE_EQ(settings.azimuthCorrection, 87);
    EXPECT_DOUBLE_EQ(settings.elevationCorrection, -43);
}

} // namespace
} // namespace velkora::rotor
