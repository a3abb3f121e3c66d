/*
 * Formats rotor angles as zero-padded text with a fixed number of decimals and the locale's
 * separator, and joins azimuth and elevation into one command line.
 */
#include "rotor/RotorCommand.h"

#include <cmath>

namespace velkora::rotor {

QString formatRotorAngle(double value, int decimals, const QLocale &locale)
{
    const double scale = std::pow(10.0, decimals);
    // Rounding the magnitude first lets the padding see the final digits: -3.96 with one decimal
    // becomes 4.0, then "004.0", then "-004.0".
    const double rounded = std::round(std::abs(value) * scale) / scale;
    // Three integer digits, a separator and the decimals.
    const int width = decimals > 0 ? 4 + decimals : 3;
    QString text = QString::number(rounded, 'f', decimals).rightJustified(width, '0');
    if (decimals > 0)
        text.replace('.', locale.decimalPoint());
    // A negative value that rounds to zero gets no minus sign: -0.04 with one decimal gives
    // "000.0".
    return value < 0 && rounded != 0 ? "-" + text : text;
}

QString rotorCommandText(double azimuth, double elevation, int decimals, const QLocale &locale)
{
    return formatRotorAngle(azimuth, decimals, locale) + " " + formatRotorAngle(elevation, decimals, locale);
}

} // namespace velkora::rotor
