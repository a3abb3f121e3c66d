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

// Turns up to this size (radians) take the series, which covers every
// short-period term and most Kepler steps: its first left-out term is below
// 1e-19 there.
inline constexpr double kSmallTurn = 0.5;

// Sine and cosine of (the angle of base) + turn.
inline SineCosine turned(const SineCosine &base, double turn)
{
    if (!(std::fabs(turn) <= kSmallTurn)) // also a turn that is not a number
        return angleSum(base, sineCosine(turn));
    // Taylor series of sin and 1 - cos to the sixteenth power. The higher
    // terms are summed in pairs (Estrin's scheme), which keeps the chain of
    // dependent operations short; the leading terms are added last.
    const double u = turn * turn;
    const double u2 = u * u;
    const double u4 = u2 * u2;
    const double sinHigher = (-1.0 / 6 + u * (1.0 / 120)) + u2 * (-1.0 / 5040 + u * (1.0 / 362880))
                             + u4 * ((-1.0 / 39916800 + u * (1.0 / 6227020800)) + u2 * (-1.0 / 1307674368000));
    const double cosHigher = (-1.0 / 24 + u * (1.0 / 720)) + u2 * (-1.0 / 40320 + u * (1.0 / 3628800))
                             + u4 * ((-1.0 / 479001600 + u * (1.0 / 87178291200))
                                     + u2 * (-1.0 / 20922789888000));
    const double sinTurn = turn + turn * u * sinHigher;
    const double oneMinusCosTurn = u * 0.5 + u2 * cosHigher;
    // The base values plus small corrections keep their precision.
    return {base.sin + (base.cos * sinTurn - base.sin * oneMinusCosTurn),
            base.cos - (base.sin * sinTurn + base.cos * oneMinusCosTurn)};
}

} // namespace velkora::orbit
