/*
 * Small numeric helpers of the orbit code: angle reduction, quadrant-aware inverse trigonometry, a
 * power through logarithms, vector magnitude and zero-padded digit strings.
 */
#include "orbit/OrbitMath.h"

#include <cmath>
#include <cstdio>

namespace velkora::orbit {

double modulus(double x, double m)
{
    // trunc keeps the sign of x, so modulus(-1, 360) first gives -1, and the shift below makes it
    // 359.
    double r = x - m * std::trunc(x / m);
    if (r < 0)
        r += m;
    return r;
}

double reduceTwoPi(double x)
{
    return modulus(x, kTwoPi);
}

double arctan2(double sinPart, double cosPart)
{
    // On the axis the result is pi/2 for a positive sine and 3pi/2 otherwise, a zero sine
    // included.
    if (cosPart == 0)
        return sinPart > 0 ? kPi / 2 : 3 * kPi / 2;
    if (cosPart > 0)
        return std::atan(sinPart / cosPart);
    // A negative cosine adds pi, which places the left half-plane in (pi/2, 3pi/2).
    return std::atan(sinPart / cosPart) + kPi;
}

double arcsin(double x)
{
    if (std::fabs(x) >= 1)
        return sign(x) * kPi / 2;
    return std::atan(x / std::sqrt(1 - x * x));
}

double power(double base, double exponent)
{
    if (base > 0)
        return std::exp(exponent * std::log(base));
    std::puts("Invalid argument in Function Power!");
    return 0;
}

int sign(double x)
{
    return x > 0 ? 1 : (x < 0 ? -1 : 0);
}

void setMagnitude(Vector &v)
{
    v.w = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

double dot(const Vector &a, const Vector &b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

static std::string digits(int value, int count)
{
    // No sign is written, so a negative value shows its magnitude.
    long long magnitude = value < 0 ? -static_cast<long long>(value) : value;
    // Only count digits are written, so digits(123, 2) gives "23".
    std::string text(count, '0');
    for (int i = count - 1; i >= 0; --i) {
        text[i] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    }
    return text;
}

std::string twoDigits(int value)
{
    return digits(value, 2);
}

std::string threeDigits(int value)
{
    return digits(value, 3);
}

} // namespace velkora::orbit
