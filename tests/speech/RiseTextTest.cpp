/*
 * Tests of the spoken form of a satellite name and the rise announcement framed around it.
 */
#include "speech/RiseText.h"

#include <gtest/gtest.h>

using velkora::speech::riseText;
using velkora::speech::spokenName;

TEST(RiseText, ShortNamesAreSplitAfterTheirFirstCharacter)
{
    // Names of up to five characters gain a space after the first one, so "X" becomes "X "; longer
    // names stay as they are.
    const struct {
        const char *name, *spoken;
    } cases[] = {
        {"SO50", "S O50"},     {"NOAA 19", "NOAA 19"}, {"AO-73", "A O-73"}, {"FO-29X", "FO-29X"},
        {"X", "X "},           {"", ""},               {"ISS", "I SS"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(spokenName(c.name), c.spoken) << c.name;
}

TEST(RiseText, TheAnnouncementFramesTheSpokenName)
{
    EXPECT_EQ(riseText("SO50"), "Satellite S O50 rising!");
    EXPECT_EQ(riseText("NOAA 19"), "Satellite NOAA 19 rising!");
    // An empty name still leaves both spaces of the frame.
    EXPECT_EQ(riseText(""), "Satellite  rising!");
}
