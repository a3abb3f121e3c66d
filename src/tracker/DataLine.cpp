/*
 * Formats the published data line for the main satellite from a DataLineInput. The advanced
 * options can replace the line below the horizon or remove converter offsets. Flip and 450-degree
 * overlap passes change the angles. Angles use the locale's decimal separator, while frequencies
 * are whole hertz.
 */
#include "tracker/DataLine.h"

#include <cmath>

namespace velkora::tracker {

namespace {

QString oneDecimal(double value, const QLocale &locale)
{
    QLocale format = locale;
    // Without this, a locale could print 1234.5 as "1,234.5", and the separator would then look
    // like part of the field.
    format.setNumberOptions(QLocale::OmitGroupSeparator);
    return format.toString(value, 'f', 1);
}

QString hertz(double kiloHertz)
{
    // kHz to whole Hz, rounded: 145800.5 kHz gives "145800500".
    return QString::number(std::llround(kiloHertz * 1000));
}

} // namespace

QString formatDataLine(const DataLineInput &in, const AdvancedOptions &options, const QLocale &locale)
{
    if (options.noSatelliteLineBelowHorizon && in.elevation < 0)
        return kNoSatellite;

    double downlink = in.downlinkKHz, uplink = in.uplinkKHz;
    if (options.subtractConverterOffsets) {
        // Only a frequency larger than its offset is reduced, so a 0 meaning "no uplink" stays 0.
        if (downlink > in.downlinkConverterKHz)
            downlink -= in.downlinkConverterKHz;
        if (uplink > in.uplinkConverterKHz)
            uplink -= in.uplinkConverterKHz;
    }
    double azimuth = in.azimuth, elevation = in.elevation;
    if (in.flipped) {
        // Flip example: azimuth 200, elevation 30 gives azimuth 20 and elevation 150.
        azimuth += 180;
        if (azimuth > 360)
            azimuth -= 360;
        elevation = 180 - elevation;
    } else if (in.overlap450 && azimuth < 90) {
        // Overlap example: azimuth 45 is sent as 405, so the rotor keeps turning the same way.
        azimuth += 360;
    }
    const QString line = "SN" + in.name + " AZ" + oneDecimal(azimuth, locale) + " EL" + oneDecimal(elevation, locale) +
                         " UP" + hertz(uplink) + " UM" + in.uplinkMode + " DN" + hertz(downlink) + " DM" +
                         in.downlinkMode + " MA" + oneDecimal(in.meanAnomaly, locale);
    // Through the 8-bit code page and back, as clients receive it.
    return QString::fromLatin1(line.toLatin1());
}

} // namespace velkora::tracker
