#pragma once
// A target command from the tracker: the azimuth text before the first
// blank, the elevation text after it, each with its first "," made a ".".

#include <QLocale>
#include <QString>

#include <optional>

namespace velkora::rotorservers {

struct TargetTexts {
    QString azimuth;
    QString elevation;
};

// Nothing for a text without a blank.
std::optional<TargetTexts> parseTarget(const QString &command);
// The servers that hold a motor take a text without a blank whole as the
// azimuth, with an empty elevation (0).
enum class TargetSeparator {
    Point,  // the first "," of each text becomes "."; parsed with "."
    Locale, // the elevation keeps at most 6 characters; parsed with the locale's separator
};
TargetTexts parseWholeTarget(const QString &command, TargetSeparator separator);
// The number in a target text, "." as separator; 0 for text that is no number.
double targetValue(const QString &text);
// The same with the locale's decimal separator.
double localeTargetValue(const QString &text, const QLocale &locale);
// Three integer digits with leading zeros and the decimals, "." as separator.
QString formatFixed(double value, int decimals);

} // namespace velkora::rotorservers
