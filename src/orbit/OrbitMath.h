#pragma once
// Numeric routines of the orbit code. Several carry rules of their own
// (quadrant of the arctangent, the arcsine clamp) that the results depend on.

#include <string>

namespace velkora::orbit {

// The value of pi of the propagators, the element conversion and the look angles.
inline constexpr double kPi = 3.1415926535897932385;
inline constexpr double kTwoPi = 6.283185307179586;
// The value of pi of the derived element values, the squint and the sun routines.
inline constexpr double kPiShort = 3.1415928;
inline constexpr double kDegPerRadShort = 57.295776842880464;

// x, y, z and the magnitude as the fourth component.
struct Vector {
    double x = 0, y = 0, z = 0, w = 0;
};

// x - m * trunc(x / m), shifted into [0, m).
double modulus(double x, double m);
// Reduced to [0, 2 pi).
double reduceTwoPi(double x);
// Quadrant-aware arctangent; the result lies in (-pi/2, 3pi/2).
double arctan2(double sinPart, double cosPart);
// sign(x) * pi/2 for |x| >= 1.
double arcsin(double x);
// exp(exponent * ln base); a non-positive base reports on stdout and gives 0.
double power(double base, double exponent);
int sign(double x);

void setMagnitude(Vector &v);
double dot(const Vector &a, const Vector &b);

// Digits of a non-negative integer, most significant first, no sign.
std::string twoDigits(int value);
std::string threeDigits(int value);

} // namespace velkora::orbit
