/*
 * Reads DivOptions.SQF into DivOptions, one flag per line, each compared by its first character.
 */
#include "tracker/DivOptions.h"

#include "platform/SettingsFile.h"

namespace velkora::tracker {

DivOptions DivOptions::read(const QString &dataFolder)
{
    platform::SettingsReader reader(dataFolder + "DivOptions.SQF");
    DivOptions options;
    options.skipInstanceChecks = reader.flag() == '+';
    options.noSatelliteLineBelowHorizon = reader.flag() == '-';
    options.subtractConverterOffsets = reader.flag() == '+';
    options.receiveOnlyCat = reader.flag() == '+';
    options.builtInEditor = reader.flag() == '+';
    options.redStatusInPreview = reader.flag() == '+';
    return options;
}

} // namespace velkora::tracker
