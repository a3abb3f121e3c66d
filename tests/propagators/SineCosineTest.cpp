// The turned sine-cosine pairs the models use instead of library calls must
// match the library's sine and cosine of the summed angle to the last bits,
// in each of their ranges (tiny and small series, library turn).

#include "orbit/propagators/SineCosine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace velkora::orbit {
namespace {

// Two units in the last place of values up to 1.
constexpr double kTolerance = 4.5e-16;

// The sine and cosine of a + b by the sum formulas in long double: unlike the
// sum itself (for large angles), these lose nothing at double precision.
struct Reference {
    double sin, cos;
};

Reference referenceOfSum(double a, double b)
{
    const long double sa = std::sin(static_cast<long double>(a)), ca = std::cos(static_cast<long double>(a));
    const long double sb = std::sin(static_cast<long double>(b)), cb = std::cos(static_cast<long double>(b));
    return {static_cast<double>(sa * cb + ca * sb), static_cast<double>(ca * cb - sa * sb)};
}

TEST(SineCosineTest, TurnedMatchesTheSineAndCosineOfTheSum)
{
    const double angles[] = {0, 0.3, -1.2, 2.9, 4.7, 1234.5678, -98765.4321};
    const double turns[] = {0,     1e-9,  -3e-7, 9.7e-4, -1.0 / 1024, 1.0 / 1024 + 1e-12, 0.02,
                            -0.11, 0.3,   0.5,   -0.5,   0.5000001,   -1.7,               3.1};
    for (double angle : angles) {
        for (double turn : turns) {
            SCOPED_TRACE(testing::Message() << "angle " << angle << " turn " << turn);
            const SineCosine result = turned(sineCosine(angle), turn);
            const Reference expected = referenceOfSum(angle, turn);
            EXPECT_NEAR(result.sin, expected.sin, kTolerance);
            EXPECT_NEAR(result.cos, expected.cos, kTolerance);
        }
    }
}

TEST(SineCosineTest, AngleSumMatchesTheSum)
{
    for (double a : {0.0, 0.7, -2.2, 5.5})
        for (double b : {0.0, 1.1, -3.3, 40.0}) {
            const SineCosine result = angleSum(sineCosine(a), sineCosine(b));
            const Reference expected = referenceOfSum(a, b);
            EXPECT_NEAR(result.sin, expected.sin, kTolerance) << a << " + " << b;
            EXPECT_NEAR(result.cos, expected.cos, kTolerance) << a << " + " << b;
        }
}

TEST(SineCosineTest, ATurnThatIsNotANumberSpreads)
{
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    for (double turn : {std::numeric_limits<double>::quiet_NaN(), kInfinity, -kInfinity}) {
        const SineCosine result = turned(sineCosine(0.4), turn);
        EXPECT_TRUE(std::isnan(result.sin)) << turn;
        EXPECT_TRUE(std::isnan(result.cos)) << turn;
    }
}

} // namespace
} // namespace velkora::orbit
