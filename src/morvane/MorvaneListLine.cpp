#include "morvane/MorvaneListLine.h"

#include <cmath>

namespace velkora::morvane {

using tracker::formatOneDecimal;
using tracker::formatWhole;

namespace {

constexpr int kBlanks = 45;
constexpr int kPassColumn = 62;
const QString kNoPass = QStringLiteral("-----");

// Overwrites the line so that text ends just before the 1-based column.
void putEndingBefore(QString &line, const QString &text, int column)
{
    const int start = column - 1 - static_cast<int>(text.size());
    if (start < 0)
        return;
    if (line.size() < column - 1)
        line = line.leftJustified(column - 1, ' ');
    line.replace(start, text.size(), text);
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
    const qint64 minutes = static_cast<qint64>(std::floor(days * 1440.0 + 1e-9));
    if (minutes >= 100 * 60)
        return kNoPass;
    return QString("%1:%2").arg(minutes / 60, 2, 10, QChar('0')).arg(minutes % 60, 2, 10, QChar('0'));
}

QString morvaneListLine(const ListLineInput &in)
{
    const tracker::TrackState &s = in.state;
    // A long name is cut rather than overwritten by the azimuth.
    QString line = in.name.left(kNameRoom) + QString(kBlanks, ' ');
    putEndingBefore(line, formatOneDecimal(s.azimuth), 17);
    putEndingBefore(line, formatOneDecimal(s.elevation), 23);
    putEndingBefore(line, formatOneDecimal(s.meanAnomaly), 30);
    putEndingBefore(line, formatWhole(s.altitude), 36);
    putEndingBefore(line, formatWhole(s.range), 42);
    putEndingBefore(line, formatWhole(s.longitude), 46);
    putEndingBefore(line, formatWhole(s.latitude), 50);
    putEndingBefore(line, formatWhole(s.orbitNumber - 1), 57);
    putEndingBefore(line, s.hasSquint ? formatWhole(s.squint) : QString("--"), 61);
    line = line.leftJustified(kPassColumn - 1, ' ');

    const tracker::PassData &pass = in.pass;
    const bool up = pass.state == tracker::PassState::Up;
    if (pass.geostationary || pass.state == tracker::PassState::Unknown) {
        line += kNoPass + " " + kNoPass;
    } else if (in.display == tracker::PassDisplay::AosLos) {
        const QString aos = up ? QString("*****") : pass.aosLosText.left(5);
        line += aos.leftJustified(5, ' ') + " " + pass.losText;
    } else if (up) {
        line += QString(6, ' ') + (pass.losText == kNoPass ? kNoPass : remainingTime(pass.losTime - in.now));
    } else {
        line += pass.aosLosText.startsWith(kNoPass) ? kNoPass : remainingTime(pass.aosTime - in.now);
    }
    return (in.main ? "*" : " ") + line;
}

} // namespace velkora::morvane
