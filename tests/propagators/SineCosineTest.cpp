// The sine-cosine pairs the models use instead of library calls, of an angle
// and of an angle turned further, must match the library's sine and cosine to
// the last bits, in each of their ranges (own reduction, tiny and small
// series, large turns).

#include "orbit/propagators/SineCosine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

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

TEST(SineCosineTest, SineCosineMatchesTheLongDoubleLibrary)
{
    // Quadrant edges, where the reduction cancels most; angles of decades of
    // motion; both sides of the size handed to the library.
    std::vector<double> angles = {0,       1e-300,      -1e-9, 0.7853981633974483, 0.7853981633974484,
                                  1.5707963267948966, -3.141592653589793, 4.71238898038469, 6.283185307179586,
                                  710.0 * 3.141592653589793, 355.0, -104348.0, kOwnReductionLimit,
                                  -kOwnReductionLimit, std::nextafter(kOwnReductionLimit, 2e6), 3e7};
    std::mt19937_64 generator(24);
    for (double range : {1.0, 10.0, 1e4, kOwnReductionLimit}) {
        std::uniform_real_distribution<double> distribution(-range, range);
        for (int i = 0; i < 20000; ++i)
            angles.push_back(distribution(generator));
    }
    for (double angle : angles) {
        const SineCosine result = sineCosine(angle);
        const Reference expected = referenceOfSum(angle, 0);
        ASSERT_NEAR(result.sin, expected.sin, kTolerance) << angle;
        ASSERT_NEAR(result.cos, expected.cos, kTolerance) << angle;
        // Small sines keep their relative precision.
        if (std::fabs(expected.sin) < 1e-3) {
            ASSERT_NEAR(result.sin, expected.sin, 4 * std::numeric_limits<double>::epsilon() * std::fabs(expected.sin))
                << angle;
        }
    }
    for (double angle : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        EXPECT_TRUE(std::isnan(sineCosine(angle).sin)) << angle;
        EXPECT_TRUE(std::isnan(sineCosine(angle).cos)) << angle;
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
