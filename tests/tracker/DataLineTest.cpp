/*
 * Unit tests of formatDataLine, which builds one text line of labelled fields (SN, AZ, EL, UP, UM,
 * DN, DM, MA) from a DataLineInput, shaped by AdvancedOptions and a locale. Each test starts from
 * sample() and changes one aspect: the decimal separator, suppression below the horizon, converter
 * offsets, the flip and 450-degree azimuth rules, and characters outside the code page.
 */
#include "tracker/DataLine.h"

#include <gtest/gtest.h>

using namespace velkora::tracker;

namespace {

DataLineInput sample()
{
    DataLineInput in;
    in.name = "SO-50";
    in.azimuth = 123.44;
    in.elevation = 12.46;
    in.meanAnomaly = 57.31;
    in.uplinkKHz = 145850.0004;
    in.downlinkKHz = 436795.1234;
    in.uplinkMode = "FM";
    in.downlinkMode = "FM";
    return in;
}

} // namespace

TEST(DataLine, FormatWithPointAndCommaLocales)
{
    const AdvancedOptions options;
    // Angles are rounded to one decimal (123.44 to 123.4, 12.46 to 12.5), and kHz becomes whole Hz
    // (145850.0004 to 145850000, 436795.1234 to 436795123).
    EXPECT_EQ(formatDataLine(sample(), options, QLocale::c()),
              "SNSO-50 AZ123.4 EL12.5 UP145850000 UMFM DN436795123 DMFM MA57.3");
    EXPECT_EQ(formatDataLine(sample(), options, QLocale(QLocale::German)),
              "SNSO-50 AZ123,4 EL12,5 UP145850000 UMFM DN436795123 DMFM MA57,3");
}

TEST(DataLine, BelowHorizonOnlySuppressedWithTheOption)
{
    DataLineInput in = sample();
    in.elevation = -3;
    AdvancedOptions options;
    EXPECT_TRUE(formatDataLine(in, options, QLocale::c()).contains(" EL-3.0 "));
    options.noSatelliteLineBelowHorizon = true;
    // The whole line is replaced and ends with a newline. An elevation of exactly 0 still gives a
    // normal line.
    EXPECT_EQ(formatDataLine(in, options, QLocale::c()), "** NO SATELLITE **\n");
    in.elevation = 0;
    EXPECT_NE(formatDataLine(in, options, QLocale::c()), "** NO SATELLITE **\n");
}

TEST(DataLine, ConverterOffsetsOnlyWhenStrictlyAbove)
{
    AdvancedOptions options;
    options.subtractConverterOffsets = true;
    DataLineInput in = sample();
    in.downlinkKHz = 436795;
    in.downlinkConverterKHz = 436795; // equal: unchanged
    in.uplinkKHz = 145850;
    // An uplink of 145850 minus 116000 leaves 29850 kHz, shown as UP29850000. The downlink equals
    // its converter, so it stays as it is.
    in.uplinkConverterKHz = 116000;
    const QString line = formatDataLine(in, options, QLocale::c());
    EXPECT_TRUE(line.contains(" DN436795000 ")) << line.toStdString();
    EXPECT_TRUE(line.contains(" UP29850000 ")) << line.toStdString();
}

TEST(DataLine, FlipAnd450DegreeRules)
{
    struct Case {
        double azimuth, elevation;
        bool flipped, overlap;
        const char *az, *el;
    } cases[] = {
        {190, 30, true, false, "10.0", "150.0"},  {180, 30, true, false, "360.0", "150.0"},
        {45, 10, false, true, "405.0", "10.0"},   {95, 10, false, true, "95.0", "10.0"},
        {45, 10, false, false, "45.0", "10.0"},
    };
    for (const Case &c : cases) {
        DataLineInput in = sample();
        in.azimuth = c.azimuth;
        in.elevation = c.elevation;
        in.flipped = c.flipped;
        in.overlap450 = c.overlap;
        const QString line = formatDataLine(in, AdvancedOptions{}, QLocale::c());
        EXPECT_TRUE(line.contains(QString(" AZ%1 EL%2 ").arg(c.az, c.el))) << line.toStdString();
    }
}

TEST(DataLine, CharactersOutsideTheCodePageAreReplaced)
{
    DataLineInput in = sample();
    in.name = QString::fromUtf8("K\u00f6ln-\u20ac");
    const QString line = formatDataLine(in, AdvancedOptions{}, QLocale::c());
    // ö exists in Latin-1 and is kept, but the euro sign does not, so it becomes '?'.
    EXPECT_TRUE(line.startsWith(QString::fromLatin1("SNK\xf6ln-? "))) << line.toStdString();
}
