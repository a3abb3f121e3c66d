/*
 * Checks how ToneTable reads SubTone.SQF lines: which line of a satellite name becomes tone 1 or
 * tone 2, how a missing FT-736R column is filled, and how lines that do not read are reported
 * while the rest of the table stays usable.
 */
#include "radio/SubTones.h"

#include <gtest/gtest.h>

using namespace velkora::radio;

namespace {
// Builds the table as if read from that path; problems name only the file, not its folder.
ToneTable table(const QStringList &lines) { return ToneTable::fromLines("/data/SubTone.SQF", lines); }
} // namespace

TEST(SubTones, FirstLineOfANameIsToneOneTheNextToneTwoAThirdUnused)
{
    // The leading line that starts with ; raises no problem and gives no tone.
    const ToneTable tones = table({"; name,tone,Yaesu code,Kenwood number[,FT-736R code]", "ISS,67.0,63,1,62",
                                   "SO-50,67.0,63,1,62", "SO-50,74.4,62,3,27", "SO-50,88.5,14,8,58",
                                   "AO-91,67.0,63,1", "PO-101,141.3,8,22", "XW-2,100.0,1,12", "PO-101,88.5,14,8"});
    EXPECT_TRUE(tones.problems().isEmpty());

    const SatelliteTones so50 = tones.tonesFor("SO-50");
    ASSERT_EQ(so50.count(), 2);
    EXPECT_DOUBLE_EQ(so50.tone1->hz, 67.0);
    EXPECT_DOUBLE_EQ(so50.tone2->hz, 74.4);
    EXPECT_EQ(so50.tone2->kenwoodNumber, 3);
    EXPECT_EQ(so50.tone2->ft736Code, 27);
    EXPECT_EQ(tones.tonesFor("ISS").count(), 1);
    // The old layout without the FT-736R column: the FT-847 code serves both.
    EXPECT_EQ(tones.tonesFor("AO-91").tone1->ft736Code, 63);
    // A later line of the name that does not follow the first is no tone 2.
    EXPECT_EQ(tones.tonesFor("PO-101").count(), 1);
    EXPECT_EQ(tones.tonesFor("RS-44").count(), 0);
    // tenthsDigits gives the tone in tenths of a hertz as four zero-padded digits: 67.0 becomes
    // 0670, 141.3 becomes 1413.
    EXPECT_EQ(tones.tonesFor("SO-50").tone1->tenthsDigits(), "0670");
    EXPECT_EQ(tones.tonesFor("PO-101").tone1->tenthsDigits(), "1413");
}

TEST(SubTones, ALineThatDoesNotReadCostsOnlyItsTone)
{
    const ToneTable tones = table({"ISS,67.O,63,1", "SO-50,67.0,63,1", "SO-50,1000.0,62,3", "AO-91,67.0,256,1",
                                   "PO-101,141.3,8,100", "IO-86,88.5,14", "XW-2,88.5,14,8,-1", "AO-7,0,1,1"});
    EXPECT_EQ(tones.problems().size(), 7);
    EXPECT_TRUE(tones.problems().value(0).startsWith("SubTone.SQF line 1: ")) << tones.problems().value(0).toStdString();
    EXPECT_TRUE(tones.problems().value(1).startsWith("SubTone.SQF line 3: "));
    EXPECT_FALSE(tones.tonesFor("ISS").any());
    EXPECT_EQ(tones.tonesFor("SO-50").count(), 1); // tone 1 stays, tone 2 is lost
    for (const char *name : {"AO-91", "PO-101", "IO-86", "XW-2", "AO-7"})
        EXPECT_FALSE(tones.tonesFor(name).any()) << name;
}
