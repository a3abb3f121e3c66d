#pragma once
// The text of a rotor command: azimuth and elevation with at least three
// integer digits and the chosen decimals, in the locale's decimal separator.

#include <QLocale>
#include <QString>

namespace velkora::rotor {

// Pattern "000", "000.0" or "000.00" by decimals (0..2).
QString formatRotorAngle(double value, int decimals, const QLocale &locale = QLocale());
// Azimuth text, one blank, elevation text.
QString rotorCommandText(double azimuth, double elevation, int decimals, const QLocale &locale = QLocale());

} // namespace velkora::rotor
