/*
 * Reads the flip, 450-degree and turning-point flags from two settings files and keeps the
 * 450-degree range off when flip or a south turning point is set.
 */
#include "rotorservers/RotorOptions.h"

#include "platform/SettingsFile.h"

#include <QDir>

namespace velkora::rotorservers {

RotorOptions RotorOptions::read(const QString &baseFolder)
{
    RotorOptions options;
    platform::SettingsReader flip(QDir(baseFolder).filePath("Flip.SQF"));
    options.flip = flip.flag() == '+';
    options.range450 = flip.flag() == '+';
    platform::SettingsReader satIni(QDir(baseFolder).filePath("SatIni.SQF"));
    for (int line = 1; line < 9; ++line)
        satIni.skip();
    options.southTurningPoint = satIni.flag() == 'S';
    if (options.flip || options.southTurningPoint)
        options.range450 = false;
    return options;
}

} // namespace velkora::rotorservers
