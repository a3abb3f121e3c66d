#include "rotorservers/zorbalt/ZorbaltSettings.h"

#include "platform/SettingsFile.h"

#include <QDir>

namespace velkora::rotorservers::zorbalt {

Calibration Calibration::read(const QString &folder)
{
    platform::SettingsReader reader(QDir(folder).filePath(kFileName));
    Calibration c;
    for (int *value : {&c.elevation.zero, &c.elevation.middle, &c.elevation.end, &c.azimuth.zero,
                       &c.azimuth.middle, &c.azimuth.end})
        *value = reader.integer();
    return c; // line 7, the factor, is always taken as 1
}

void Calibration::write(const QString &folder) const
{
    QDir().mkpath(folder);
    platform::SettingsWriter(QDir(folder).filePath(kFileName))
        .integer(elevation.zero)
        .integer(elevation.middle)
        .integer(elevation.end)
        .integer(azimuth.zero)
        .integer(azimuth.middle)
        .integer(azimuth.end)
        .integer(1)
        .commit();
}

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

} // namespace velkora::rotorservers::zorbalt
