/*
 * Reads and writes the calibration file as a sequence of integers: elevation zero, middle and end,
 * then azimuth zero, middle and end. Writing adds a seventh value, 1. read and write must keep the
 * same order of values.
 */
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
    // The folder is created first, so a first calibration can be written into a folder that does
    // not exist yet.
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

} // namespace velkora::rotorservers::zorbalt
