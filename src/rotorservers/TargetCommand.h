#pragma once
// A target command from the tracker: the azimuth text before the first
// blank, the elevation text after it, each with its first "," made a ".".

#include <QString>

#include <optional>

namespace velkora::rotorservers {

struct TargetTexts {
    QString azimuth;
    QString elevation;
};

// Nothing for a text without a blank.
std::optional<TargetTexts> parseTarget(const QString &command);
// The number in a target text, "." as separator; 0 for text that is no number.
double targetValue(const QString &text);
// Three integer digits with leading zeros and the decimals, "." as separator.
QString formatFixed(double value, int decimals);

} // namespace velkora::rotorservers
