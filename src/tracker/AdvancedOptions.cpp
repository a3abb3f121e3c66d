/*
 * Reads DivOptions.SQF into AdvancedOptions, one flag per line, each compared by its first
 * character.
 */
#include "tracker/AdvancedOptions.h"

#include "platform/SettingsFile.h"

namespace velkora::tracker {

AdvancedOptions AdvancedOptions::read(const QString &dataFolder)
{
    platform::SettingsReader reader(dataFolder + "DivOptions.SQF");
    AdvancedOptions options;
    options.skipInstanceChecks = reader.flag() == '+';
    // This line is the only one that is set by "-" instead of "+", so a missing line leaves it
    // false.
    options.noSatelliteLineBelowHorizon = reader.flag() == '-';
    options.subtractConverterOffsets = reader.flag() == '+';
    options.receiveOnlyCat = reader.flag() == '+';
    options.builtInEditor = reader.flag() == '+';
    options.redStatusInPreview = reader.flag() == '+';
    return options;
}

} // namespace velkora::tracker
