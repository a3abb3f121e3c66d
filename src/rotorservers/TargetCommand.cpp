/*
 * Splits a tracker target at its first blank into azimuth and elevation texts, converts texts to
 * numbers and numbers back to fixed-point text. Text that is no finite number yields 0 instead of
 * an error.
 */
#include "rotorservers/TargetCommand.h"

#include "platform/SettingsFile.h"

#include <cmath>

namespace velkora::rotorservers {

namespace {

constexpr int kLocaleElevationChars = 6;

QString withPoint(QString text)
{
    // Only the first comma changes: "12,5,0" becomes "12.5,0".
    const qsizetype comma = text.indexOf(',');
    if (comma >= 0)
        text[comma] = '.';
    return text;
}

} // namespace

std::optional<TargetTexts> parseTarget(const QString &command)
{
    const qsizetype blank = command.indexOf(' ');
    if (blank < 0)
        return std::nullopt;
    return TargetTexts{withPoint(command.left(blank)), withPoint(command.mid(blank + 1))};
}

TargetTexts parseWholeTarget(const QString &command, TargetSeparator separator)
{
    const qsizetype blank = command.indexOf(' ');
    TargetTexts texts{blank < 0 ? command : command.left(blank), blank < 0 ? QString() : command.mid(blank + 1)};
    if (separator == TargetSeparator::Point)
        return {withPoint(texts.azimuth), withPoint(texts.elevation)};
    texts.elevation.truncate(kLocaleElevationChars);
    return texts;
}

double localeTargetValue(const QString &text, const QLocale &locale)
{
    bool ok = false;
    const double value = locale.toDouble(text.trimmed(), &ok);
    return ok && std::isfinite(value) ? value : 0;
}

double targetValue(const QString &text)
{
    double value = 0;
    return platform::parseReal(text.trimmed(), value) && std::isfinite(value) ? value : 0;
}

QString formatFixed(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // The magnitude is rounded and padded before the sign is added: -5.004 with 2 decimals gives
    // 5.00, padded to "005.00", then "-005.00".
    const double rounded = std::round(std::abs(value) * scale) / scale;
    const QString digits = QString::number(rounded, 'f', decimals).rightJustified(decimals > 0 ? 4 + decimals : 3, '0');
    // A value that rounds to zero loses its sign: -0.001 with 2 decimals gives "000.00".
    return value < 0 && rounded != 0 ? "-" + digits : digits;
}

} // namespace velkora::rotorservers
