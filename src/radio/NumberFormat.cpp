/*
 * Formats numbers for radio commands, displays and files. Every path uses QString::number with 'f'
 * or snprintf with "%E", so the decimal point is always ".".
 */
#include "radio/NumberFormat.h"

#include <cmath>
#include <cstdio>

namespace velkora::radio {

// E.g. 0.50 with two decimals gives ".5", -0.25 gives "-.25", and 0.004 rounds to "0.00", then
// "0", and comes back empty.
QString formatOptionalDigits(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    if (text.contains('.')) {
        while (text.endsWith('0'))
            text.chop(1);
        if (text.endsWith('.'))
            text.chop(1);
    }
    if (text == "0" || text == "-0")
        return {};
    if (text.startsWith("0."))
        text.remove(0, 1);
    else if (text.startsWith("-0."))
        text.remove(1, 1);
    return text;
}

QString formatFixed(double value, int integerDigits, int decimals)
{
    // The magnitude is padded first and the sign put in front, so a minus is not counted in the
    // width.
    const QString text = QString::number(std::fabs(value), 'f', decimals);
    const int width = integerDigits + (decimals > 0 ? decimals + 1 : 0);
    const QString digits = text.rightJustified(width, '0');
    // A negative value that rounds to zero gets no minus: -0.0004 with three decimals gives
    // "0000000.000" for seven integer digits.
    return value < 0 && std::round(std::fabs(value) * std::pow(10, decimals)) != 0 ? "-" + digits : digits;
}

QString formatWhole(double value, int width)
{
    return QString::number(std::llround(value)).rightJustified(width, ' ');
}

QString frequencyText(double kHz) { return formatFixed(kHz, 7, 3); }

// E.g. 50 gives "5.00000000000000E+01" from snprintf and then " 5.00000000000000E+0001"; the
// exponent is widened to four digits.
QString formatExponent(double value)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14E", std::fabs(value));
    QString text = QString::fromLatin1(buffer); // d.ddddddddddddddE+xx
    const int e = text.indexOf('E');
    const int exponent = text.mid(e + 1).toInt();
    const QString mantissa = text.left(e);
    return (value < 0 ? "-" : " ") + mantissa + "E" + (exponent < 0 ? "-" : "+") +
           QString::number(std::abs(exponent)).rightJustified(4, '0');
}

} // namespace velkora::radio
