#pragma once
// Sine and cosine of an angle together, of a sum of angles, and of an angle
// turned a little further. The models turn most of their angles by small
// periodic terms (Kepler steps, short-period corrections); a short series for
// the turn costs a fraction of another library call and is exact to the last
// bit or two.

#include <cmath>

namespace velkora::orbit {

struct SineCosine {
    double sin = 0;
    double cos = 1;
};

inline SineCosine sineCosine(double angle)
{
    // The compiler makes one sincos call of the pair.
    return {std::sin(angle), std::cos(angle)};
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
