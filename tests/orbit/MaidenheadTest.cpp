#include "orbit/Maidenhead.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velkora::orbit {
namespace {

TEST(Maidenhead, LocatorToPosition)
{
    struct Case {
        const char *locator;
        double longitude, latitude;  // as shown, two decimals
    };
    const Case cases[] = {
        {"JO40hb", 8.63, 50.06},   // centre of the sub-square
        {"JO40LL", 8.96, 50.48},   // a 4-character JO40 completed to the centre of the square
        {"JO40", 8.04, 50.02},     // without a sub-square: its lower left one
        {"FN31PR", 287.29, 41.73}, // western longitudes count 0..360 east
        {"AA00aa", 180.04, -89.98},
    };
    for (const Case &c : cases) {
        const auto position = locatorToPosition(c.locator);
        ASSERT_TRUE(position) << c.locator;
        EXPECT_NEAR(position->longitude, c.longitude, 0.005) << c.locator;
        EXPECT_NEAR(position->latitude, c.latitude, 0.005) << c.locator;
    }
}

TEST(Maidenhead, Validity)
{
    for (const char *valid : {"JO40hb", "jo40HB", "RR99XX", "AA00AA", "JO40"})
        EXPECT_TRUE(isValidLocator(valid)) << valid;
    for (const char *invalid : {"", "JO4", "JO40h", "JO40hbx", "SO40hb", "JS40hb", "JOA0hb", "JO4Ahb", "JO40yb",
                                "JO40hY", "JO40  "})
        EXPECT_FALSE(isValidLocator(invalid)) << invalid;
    EXPECT_FALSE(locatorToPosition("JS40hb"));
}

TEST(Maidenhead, PositionToLocator)
{
    EXPECT_EQ(positionToLocator(50.06, 8.63), "JO40HB");
    EXPECT_EQ(positionToLocator(41.73, -72.71), "FN31PR");
    EXPECT_EQ(positionToLocator(41.73, 287.29), "FN31PR");
    EXPECT_EQ(positionToLocator(48.14, 11.58, 4), "JN58");
    EXPECT_EQ(positionToLocator(-33.9, 151.2), "QF56OC");
    // The edges of the grid stay inside it.
    EXPECT_EQ(positionToLocator(90, 180), "RR99XX");
    EXPECT_EQ(positionToLocator(-90, -180), "AA00AA");
    EXPECT_EQ(positionToLocator(std::nan(""), 0), "");
    // Round trip through the sub-square centre.
    const auto centre = locatorToPosition("KP20le");
    EXPECT_EQ(positionToLocator(centre->latitude, centre->longitude), "KP20LE");
}

} // namespace
} // namespace velkora::orbit
