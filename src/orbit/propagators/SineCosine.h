#pragma once
// Sine and cosine of an angle together, of a sum of angles, and of an angle
// turned a little further. The models turn most of their angles by small
// periodic terms (Kepler steps, short-period corrections); a short series for
// the turn costs a fraction of another library call and is exact to the last
// bit or two.

#include <bit>
#include <cmath>
#include <cstdint>

namespace velkora::orbit {

struct SineCosine {
    double sin = 0;
    double cos = 1;
};

// Angles up to this size (radians) are reduced here; the three parts of pi/2
// below keep the remainder exact for quadrant numbers up to 2^20. Larger
// angles and ones that are not numbers go to the library.
inline constexpr double kOwnReductionLimit = 1e6;

// Sine and cosine of an angle: reduced to a quarter turn around a multiple of
// pi/2, where the Taylor series to the 18th power is exact to the last bit,
// and swapped and signed by the quadrant. Inlined, this is about a third
// cheaper than the library's sincos call and as exact (within one unit in the
// last place of values up to 1).
inline SineCosine sineCosine(double angle)
{
    if (!(std::fabs(angle) <= kOwnReductionLimit))
        return {std::sin(angle), std::cos(angle)};
    // Adding 1.5 * 2^52 rounds to an integer, which then sits in the low bits.
    constexpr double kRoundingShift = 0x1.8p52;
    const double shifted = angle * 0x1.45f306dc9c883p-1 + kRoundingShift; // angle * 2/pi
    const auto quadrant = static_cast<unsigned>(std::bit_cast<std::uint64_t>(shifted));
    const double k = shifted - kRoundingShift;
    // pi/2 in three parts; the first two have 33 bits, so k times them is exact.
    const double r = ((angle - k * 0x1.921fb544p+0) - k * 0x1.0b4611a6p-34) - k * 0x1.3198a2e037073p-69;
    // Taylor series in u = r^2, summed in pairs (Estrin's scheme); the first
    // terms left out are below a tenth of the last place.
    const double u = r * r;
    const double u2 = u * u;
    const double u4 = u2 * u2;
    const double sinHigher =
        (-1.0 / 6 + u * (1.0 / 120)) + u2 * (-1.0 / 5040 + u * (1.0 / 362880))
        + u4 * ((-1.0 / 39916800 + u * (1.0 / 6227020800)) + u2 * (-1.0 / 1307674368000 + u * (1.0 / 355687428096000)));
    const double cosHigher = (1.0 / 24 - u * (1.0 / 720)) + u2 * (1.0 / 40320 - u * (1.0 / 3628800))
                             + u4 * ((1.0 / 479001600 - u * (1.0 / 87178291200)) + u2 * (1.0 / 20922789888000));
    // Odd quadrants swap the pair; the sine is negated in quadrants 2 and 3,
    // the cosine in 1 and 2. Without branches: the quadrant is not predictable.
    const double pair[2] = {r + r * u * sinHigher, (1 - 0.5 * u) + u2 * cosHigher};
    const auto negatedIf = [](double value, unsigned bit) {
        return std::bit_cast<double>(std::bit_cast<std::uint64_t>(value) ^ (std::uint64_t{bit & 2} << 62));
    };
    return {negatedIf(pair[quadrant & 1], quadrant), negatedIf(pair[~quadrant & 1], quadrant + 1)};
}

inline SineCosine angleSum(const SineCosine &a, const SineCosine &b)
{
    return {a.sin * b.cos + a.cos * b.sin, a.cos * b.cos - a.sin * b.sin};
}

// Turns up to these sizes (radians) take a series instead of a library call:
// a short one for the short-period corrections and the last Kepler steps, a
// long one for most first Kepler steps. The first term left out is below
// 1e-19 of the result.
inline constexpr double kTinyTurn = 1.0 / 1024;
inline constexpr double kSmallTurn = 0.5;

// Sine and cosine of (the angle of base) + turn.
inline SineCosine turned(const SineCosine &base, double turn)
{
    const double size = std::fabs(turn);
    if (!(size <= kSmallTurn)) // also a turn that is not a number
        return angleSum(base, sineCosine(turn));
    // Taylor series of sin and 1 - cos, the higher terms summed in pairs
    // (Estrin's scheme) to keep the chain of dependent operations short.
    const double u = turn * turn;
    const double u2 = u * u;
    double sinHigher, cosHigher;
    if (size <= kTinyTurn) {
        sinHigher = -1.0 / 6 + u * (1.0 / 120);
        cosHigher = -1.0 / 24 + u * (1.0 / 720);
    } else {
        const double u4 = u2 * u2;
        sinHigher = (-1.0 / 6 + u * (1.0 / 120)) + u2 * (-1.0 / 5040 + u * (1.0 / 362880))
                    + u4 * ((-1.0 / 39916800 + u * (1.0 / 6227020800)) + u2 * (-1.0 / 1307674368000));
        cosHigher = (-1.0 / 24 + u * (1.0 / 720)) + u2 * (-1.0 / 40320 + u * (1.0 / 3628800))
                    + u4 * ((-1.0 / 479001600 + u * (1.0 / 87178291200)) + u2 * (-1.0 / 20922789888000));
    }
    const double sinTurn = turn + turn * u * sinHigher;
    const double oneMinusCosTurn = u * 0.5 + u2 * cosHigher;
    // The base values plus small corrections keep their precision.
    return {base.sin + (base.cos * sinTurn - base.sin * oneMinusCosTurn),
            base.cos - (base.sin * sinTurn + base.cos * oneMinusCosTurn)};
}

} // namespace velkora::orbit
