#include "tracker/ListLine.h"

#include <cmath>

namespace velkora::tracker {

namespace {

const QString kNoValue = QStringLiteral("--");
// Beyond this a number has no place in any field (and no exact whole value).
constexpr double kLargestShown = 1e15;

// Appends text so that it ends just before the 1-based column.
void appendEndingBefore(QString &line, const QString &text, int column)
{
    const qsizetype pad = column - 1 - line.size() - text.size();
    line += QString(std::max<qsizetype>(pad, 0), ' ') + text;
}

// A value that does not fit its field shows as the placeholder, so a wild
// number never pushes the columns apart.
QString fitted(const QString &text, int maxCharacters)
{
    return text.size() <= maxCharacters ? text : kNoValue;
}

// Right-aligned in a field of the given width with at least one blank before it.
QString right(const QString &text, int width)
{
    return fitted(text, width - 1).rightJustified(width, ' ');
}

QString squintText(const TrackState &state)
{
    return state.hasSquint ? formatWhole(state.squint) : QString("--");
}

} // namespace

QString formatOneDecimal(double value)
{
    if (!std::isfinite(value) || std::fabs(value) >= kLargestShown)
        return kNoValue;
    QString text = QString::number(value, 'f', 1);
    return text == "-0.0" ? QString("0.0") : text;
}

QString formatWhole(double value, int minimumDigits)
{
    if (!std::isfinite(value) || std::fabs(value) >= kLargestShown)
        return kNoValue;
    const long long whole = std::llround(value);
    QString digits = QString::number(std::llabs(whole)).rightJustified(minimumDigits, '0');
    return whole < 0 ? "-" + digits : digits;
}

QString listHeader(bool wide)
{
    if (wide)
        return QString("Azimuth Elevation  MA  Height  Range") + "   Lon Lat   Orbit  Squint  Aos   Los  MaxE";
    return QString("  Azm   Elev   MA  Hght.  Rge.") + " Lon Lat   Orb. Squ. Aos   Los";
}

QString listLine(const TrackState &s, const PassData &pass, bool wide, PassDisplay display)
{
    const bool up = pass.state == PassState::Up;
    const QString aos = pass.aosLosText.left(5);
    const QString los = pass.losText;
    QString line;
    if (!wide) {
        line = fitted(formatOneDecimal(s.azimuth), 5);
        appendEndingBefore(line, fitted(formatOneDecimal(s.elevation), 5), 12);
        appendEndingBefore(line, fitted(formatOneDecimal(s.meanAnomaly), 5), 18);
        appendEndingBefore(line, fitted(formatWhole(s.altitude), 5), 24);
        appendEndingBefore(line, fitted(formatWhole(s.range), 5), 30);
        appendEndingBefore(line, fitted(formatWhole(s.longitude), 4), 35);
        appendEndingBefore(line, fitted(formatWhole(s.latitude), 3), 39);
        appendEndingBefore(line, fitted(formatWhole(s.orbitNumber - 1), 6), 46);
        appendEndingBefore(line, fitted(squintText(s), 3), 49);
        line.truncate(48);
        line = line.leftJustified(48, ' ') + ' ';
        if (pass.geostationary)
            line += "----- -----";
        else if (display == PassDisplay::AosLos)
            line += pass.aosLosText.left(6).leftJustified(6, ' ') + los;
        else
            line += QString(6, ' ') + (up ? los : aos);
        return line;
    }
    line = " " + right(formatOneDecimal(s.azimuth), 7) + right(formatOneDecimal(s.elevation), 7) +
           right(formatOneDecimal(s.meanAnomaly), 8) + right(formatWhole(s.altitude), 7) +
           right(formatWhole(s.range), 7) + right(formatWhole(s.longitude), 6) + right(formatWhole(s.latitude), 4) +
           right(formatWhole(s.orbitNumber - 1), 8) + right(squintText(s), 6) +
           "   ";
    if (pass.geostationary)
        return line + "----- ----- --";
    const QString maxElevation = formatWhole(pass.maxElevation, 2);
    if (display == PassDisplay::AosLos)
        return line + pass.aosLosText.left(5).leftJustified(5, ' ') + " " + los + "  " + maxElevation;
    if (up)
        return line + QString(6, ' ') + los + "  " + maxElevation;
    return line + aos + QString(8, ' ') + maxElevation;
}

} // namespace velkora::tracker
