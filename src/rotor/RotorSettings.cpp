/*
 * Reads and writes each group of rotor options in its own file of the data folder through
 * SettingsReader and SettingsWriter. Each writer puts its values in the same order its reader
 * takes them. The readers that check their values do so before assigning, so a refused file leaves
 * the old values in force. writeCorrectionsToStation also keeps rounded copies of the corrections
 * in the station file.
 */
#include "rotor/RotorSettings.h"

#include "platform/SettingsFile.h"

#include <QDir>

#include <cmath>

namespace velkora::rotor {

using platform::SettingsError;
using platform::SettingsReader;
using platform::SettingsWriter;

namespace {

QString pathOf(const QString &dataFolder, const char *file)
{
    return QDir(dataFolder).filePath(file);
}

bool isOn(char flag)
{
    // Only '+' counts as on; any other flag is off.
    return flag == '+';
}

} // namespace

void RotorSettings::applyInvariants(char turningPoint)
{
    // A flip setting or a turning point of 'S' clears rotor450; for example, rotor450 on with
    // turning point 'N' and no flip stays on.
    if (flip || turningPoint == 'S')
        rotor450 = false;
}

void RotorSettings::readFlip(const QString &dataFolder)
{
    SettingsReader reader(pathOf(dataFolder, kFlipFile));
    // The first flag is flip and the second is rotor450; only flip is applied here, while the
    // turning point is left to applyInvariants.
    flip = isOn(reader.flag());
    rotor450 = isOn(reader.flag());
    if (flip)
        rotor450 = false;
}

void RotorSettings::readPark(const QString &dataFolder)
{
    SettingsReader reader(pathOf(dataFolder, kParkFile));
    autoPark = isOn(reader.flag());
}

void RotorSettings::readParkPosition(const QString &dataFolder)
{
    SettingsReader reader(pathOf(dataFolder, kParkPositionFile));
    parkAzimuth = reader.integer();
    // Neither value is range-checked here.
    parkElevation = reader.integer();
}

void RotorSettings::readCorrections(const QString &dataFolder)
{
    SettingsReader reader(pathOf(dataFolder, kCorrectionsFile));
    // Elevation comes before azimuth, matching writeCorrections.
    elevationCorrection = reader.real();
    azimuthCorrection = reader.real();
}

void RotorSettings::readDecimals(const QString &dataFolder)
{
    const QString path = pathOf(dataFolder, kDecimalsFile);
    SettingsReader reader(path);
    const int value = reader.integer();
    // A bad value throws before assignment, so decimals keeps its former value.
    if (value < 0 || value > 2)
        throw SettingsError(path, "decimals must be 0, 1 or 2");
    decimals = value;
}

void RotorSettings::readUpdateOptions(const QString &dataFolder)
{
    const QString path = pathOf(dataFolder, kUpdateOptionsFile);
    SettingsReader reader(path);
    const char modeFlag = reader.flag();
    if (modeFlag != 'i' && modeFlag != 'w')
        throw SettingsError(path, "update mode must be i or w");
    // All four values are read and checked before any is stored, so a throw leaves mode, interval,
    // change and rule unchanged.
    const double interval = reader.real();
    const double change = reader.real();
    const char ruleFlag = reader.flag();
    if (ruleFlag != 'k' && ruleFlag != 'g')
        throw SettingsError(path, "azimuth rule must be k or g");
    // An interval of zero would send at every tick and divide by zero in the tick count.
    if (interval <= 0 || change < 0)
        throw SettingsError(path, "interval must be positive and the minimum change not negative");
    mode = modeFlag == 'i' ? UpdateMode::Interval : UpdateMode::PositionChange;
    updateInterval = interval;
    minimumChange = change;
    rule = ruleFlag == 'k' ? AzimuthRule::Constant : AzimuthRule::GainRelated;
}

void RotorSettings::writeFlip(const QString &dataFolder) const
{
    SettingsWriter(pathOf(dataFolder, kFlipFile)).flag(flip).flag(rotor450).commit();
}

void RotorSettings::writePark(const QString &dataFolder) const
{
    SettingsWriter(pathOf(dataFolder, kParkFile)).flag(autoPark).commit();
}

void RotorSettings::writeParkPosition(const QString &dataFolder) const
{
    SettingsWriter(pathOf(dataFolder, kParkPositionFile)).integer(parkAzimuth).integer(parkElevation).commit();
}

void RotorSettings::writeCorrections(const QString &dataFolder) const
{
    // Both corrections are written with the current decimals, so decimals should be set before
    // saving.
    SettingsWriter(pathOf(dataFolder, kCorrectionsFile))
        .real(elevationCorrection, decimals)
        .real(azimuthCorrection, decimals)
        .commit();
}

void RotorSettings::writeDecimals(const QString &dataFolder) const
{
    SettingsWriter(pathOf(dataFolder, kDecimalsFile)).integer(decimals).commit();
}

void RotorSettings::writeUpdateOptions(const QString &dataFolder, bool useRotorServer) const
{
    SettingsWriter(pathOf(dataFolder, kUpdateOptionsFile))
        .flag(mode == UpdateMode::Interval ? 'i' : 'w')
        .real(updateInterval)
        .real(minimumChange)
        .flag(rule == AzimuthRule::Constant ? 'k' : 'g')
        .flag(useRotorServer)
        .commit();
}

void writeCorrectionsToStation(const QString &dataFolder, double azimuthCorrection, double elevationCorrection)
{
    const QString path = pathOf(dataFolder, kStationFile);
    QStringList lines = platform::readLines(path);
    // A short file is padded to 14 lines, so the indices below always exist and empty lines are
    // written back.
    while (lines.size() < 14)
        lines << QString();
    lines[10] = QString::number(std::lround(azimuthCorrection));
    lines[11] = QString::number(std::lround(elevationCorrection));
    SettingsWriter writer(path);
    writer.list(lines);
    writer.commit();
}

} // namespace velkora::rotor
