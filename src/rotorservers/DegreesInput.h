#pragma once
// The manual input of the servers that hold a motor: azimuth and elevation
// in whole degrees. A "." or "," typed into a field takes the last character
// away again; a value outside 0..maximum is no valid value.

#include <QString>

#include <optional>

namespace velkora::rotorservers {

struct DegreesInputTexts {
    QString caption;          // "man. Input    " or "man. Entries "
    QString prompt;           // above the fields; empty: none
    QString wholeDegreesOnly; // shown when a fraction was typed
};

inline constexpr const char *kNoValidValue = "No valid value!";

// The field's text after typing; true when a fraction was taken away.
bool takeFractionAway(QString &text);
// The degrees of a field (empty counts as 0); nothing outside 0..maximum or for no number.
std::optional<int> wholeDegrees(const QString &text, int maximum);

} // namespace velkora::rotorservers
