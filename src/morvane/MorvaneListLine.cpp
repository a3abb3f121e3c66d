/*
 * Formats the header and each satellite's fixed-column text line for Morvane's list. Each value is
 * right-aligned to end before a set 1-based column, and the pass fields start at column 62. An
 * uncomputed satellite shows "--" in its fields. The pass part shows the AOS/LOS texts or the
 * hours and minutes left, chosen by the pass display and by whether the satellite is up. The main
 * satellite's line starts with "*", every other line with a blank.
 */
#include "morvane/MorvaneListLine.h"

#include <algorithm>
#include <cmath>

namespace velkora::morvane {

using tracker::formatOneDecimal;
using tracker::formatWhole;

namespace {

constexpr int kPassColumn = 62;
const QString kNoPass = QStringLiteral("-----");

const QString kNoValue = QStringLiteral("--");

// Appends text so that it ends just before the 1-based column, or one blank
// after what the line holds when a wide value would touch the one before.
void appendEndingBefore(QString &line, const QString &text, int column)
{
    // Example: line "AO-7" (4 characters), text "123.4" and column 17 give start = max(11, 5) =
    // 11, so the text ends at column 16. If the line already holds 14 characters, the text starts
    // at index 15.
    const qsizetype start = std::max<qsizetype>(column - 1 - text.size(), line.size() + 1);
    line = line.leftJustified(start, ' ') + text;
}

} // namespace

QString morvaneListHeader()
{
    return QString("    Objekt      Azm   Elev    MA   H\u00f6he  Entf") + " L SSP B  Orbit Squ. Aos   Los";
}

QString remainingTime(double days)
{
    if (!std::isfinite(days) || days < 0)
        return kNoPass;
    // The small epsilon keeps a whole number of minutes from losing one to floating error.
    // Example: 0.5 days gives 720 minutes, shown as "12:00".
    const qint64 minutes = static_cast<qint64>(std::floor(days * 1440.0 + 1e-9));
    // From 100 hours on, the hours no longer fit in two digits, so the no-pass mark is shown.
    if (minutes >= 100 * 60)
        return kNoPass;
    return QString("%1:%2").arg(minutes / 60, 2, 10, QChar('0')).arg(minutes % 60, 2, 10, QChar('0'));
}

QString morvaneListLine(const ListLineInput &in)
{
    const tracker::TrackState &s = in.state;
    auto value = [&](const QString &text) { return in.computed ? text : kNoValue; };
    // A long name is cut rather than pushing the azimuth aside.
    QString line = in.name.left(kNameRoom);
    appendEndingBefore(line, value(formatOneDecimal(s.azimuth)), 17);
    appendEndingBefore(line, value(formatOneDecimal(s.elevation)), 23);
    appendEndingBefore(line, value(formatOneDecimal(s.meanAnomaly)), 30);
    appendEndingBefore(line, value(formatWhole(s.altitude)), 36);
    appendEndingBefore(line, value(formatWhole(s.range)), 42);
    appendEndingBefore(line, value(formatWhole(s.longitude)), 46);
    appendEndingBefore(line, value(formatWhole(s.latitude)), 50);
    appendEndingBefore(line, value(formatWhole(s.orbitNumber - 1)), 57);
    // The squint shows "--" whenever there is none, even for a computed satellite.
    appendEndingBefore(line, s.hasSquint ? value(formatWhole(s.squint)) : kNoValue, 61);
    // Pads to column 61 so the pass part starts at column 62, or one blank after a longer line.
    line = line.leftJustified(std::max<qsizetype>(kPassColumn - 1, line.size() + 1), ' ');

    const tracker::PassData &pass = in.pass;
    const bool up = pass.state == tracker::PassState::Up;
    if (!in.computed) {
        line += kNoValue.leftJustified(5, ' ') + " " + kNoValue;
    } else if (pass.geostationary || pass.state == tracker::PassState::Unknown) {
        line += kNoPass + " " + kNoPass;
    } else if (in.display == tracker::PassDisplay::AosLos) {
        // While the satellite is up, the AOS column shows "*****".
        const QString aos = up ? QString("*****") : pass.aosLosText.left(5);
        line += aos.leftJustified(5, ' ') + " " + pass.losText;
    } else if (up) {
        // Six blanks skip the AOS column and are followed by the time left until LOS.
        line += QString(6, ' ') + (pass.losText == kNoPass ? kNoPass : remainingTime(pass.losTime - in.now));
    } else {
        // Before the rise, the time until AOS is shown, or the no-pass mark when the AOS text
        // starts with it.
        line += pass.aosLosText.startsWith(kNoPass) ? kNoPass : remainingTime(pass.aosTime - in.now);
    }
    // The leading mark shifts every column right by one.
    return (in.main ? "*" : " ") + line;
}

} // namespace velkora::morvane
