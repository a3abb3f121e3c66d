#pragma once
// The number layouts of the radio displays and files, always with "." as the
// decimal point.

#include <QString>

namespace velkora::radio {

// Rounded to decimals places, without trailing zeros, and without a leading
// zero before the point ("######.##": 435000.00 gives "435000", 0 gives "").
QString formatOptionalDigits(double value, int decimals);
// At least integerDigits digits before the point and exactly decimals after it
// ("#000000.000" is integerDigits 6, decimals 3).
QString formatFixed(double value, int integerDigits, int decimals);
// Rounded to a whole number, right-aligned in width characters ("####0").
QString formatWhole(double value, int width = 0);
// The kHz text a radio reports and the tracker sends: "0000000.000".
QString frequencyText(double kHz);
// Exponent notation of the interval files: sign position, one digit, ".",
// 14 decimals, "E", signed four-digit exponent (" 5.00000000000000E+0001").
QString formatExponent(double value);

} // namespace velkora::radio
