#include "rotorservers/TargetCommand.h"

#include "platform/SettingsFile.h"

#include <cmath>

namespace velkora::rotorservers {

namespace {

QString withPoint(QString text)
{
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

double targetValue(const QString &text)
{
    double value = 0;
    return platform::parseReal(text.trimmed(), value) && std::isfinite(value) ? value : 0;
}

QString formatFixed(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(std::abs(value) * scale) / scale;
    const QString digits = QString::number(rounded, 'f', decimals).rightJustified(decimals > 0 ? 4 + decimals : 3, '0');
    return value < 0 && rounded != 0 ? "-" + digits : digits;
}

} // namespace velkora::rotorservers
