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

namespace {

// The numbers of a line as texts, or "--" for each when there are none.
struct NumberTexts {
    QString azimuth, elevation, meanAnomaly, altitude, range, longitude, latitude, orbit, squint;
};

NumberTexts numberTexts(const TrackState *s)
{
    if (!s)
        return {kNoValue, kNoValue, kNoValue, kNoValue, kNoValue, kNoValue, kNoValue, kNoValue, kNoValue};
    return {formatOneDecimal(s->azimuth), formatOneDecimal(s->elevation), formatOneDecimal(s->meanAnomaly),
            formatWhole(s->altitude),     formatWhole(s->range),          formatWhole(s->longitude),
            formatWhole(s->latitude),     formatWhole(s->orbitNumber - 1), squintText(*s)};
}

// The numbers, up to and including the blank before the pass times.
QString numbersPart(const NumberTexts &n, bool wide)
{
    if (wide)
        return " " + right(n.azimuth, 7) + right(n.elevation, 7) + right(n.meanAnomaly, 8) + right(n.altitude, 7) +
               right(n.range, 7) + right(n.longitude, 6) + right(n.latitude, 4) + right(n.orbit, 8) +
               right(n.squint, 6) + "   ";
    QString line = fitted(n.azimuth, 5);
    appendEndingBefore(line, fitted(n.elevation, 5), 12);
    appendEndingBefore(line, fitted(n.meanAnomaly, 5), 18);
    appendEndingBefore(line, fitted(n.altitude, 5), 24);
    appendEndingBefore(line, fitted(n.range, 5), 30);
    appendEndingBefore(line, fitted(n.longitude, 4), 35);
    appendEndingBefore(line, fitted(n.latitude, 3), 39);
    appendEndingBefore(line, fitted(n.orbit, 6), 46);
    appendEndingBefore(line, fitted(n.squint, 3), 49);
    line.truncate(48);
    return line.leftJustified(48, ' ') + ' ';
}

// The pass columns: AOS, LOS and (in the wide layout) the pass's highest
// elevation; the compact line ends with its last text.
QString passPart(const QString &aos, const QString &los, const QString &maxElevation, bool wide)
{
    QString times = aos.leftJustified(5, ' ') + " " + los.leftJustified(5, ' ');
    if (wide)
        return times + "  " + maxElevation;
    while (times.endsWith(' '))
        times.chop(1);
    return times;
}

} // namespace

QString listLine(const TrackState &s, const PassData &pass, bool wide, PassDisplay display)
{
    const QString line = numbersPart(numberTexts(&s), wide);
    if (pass.geostationary)
        return line + "----- -----" + (wide ? " --" : "");
    const QString maxElevation = formatWhole(pass.maxElevation, 2);
    const QString aos = pass.aosLosText.left(5);
    if (display == PassDisplay::AosLos)
        return line + passPart(aos, pass.losText, maxElevation, wide);
    // The time left stands under the heading of the event it counts down to.
    if (pass.state == PassState::Up)
        return line + passPart(QString(), pass.losText, maxElevation, wide);
    return line + passPart(aos, QString(), maxElevation, wide);
}

QString uncomputableListLine(bool wide)
{
    return numbersPart(numberTexts(nullptr), wide) + passPart(kNoValue, kNoValue, kNoValue, wide);
}

} // namespace velkora::tracker
