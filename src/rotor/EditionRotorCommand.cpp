/*
 * Formats the editions' rotor commands and steps their dialog corrections; the decimals come only
 * from the server file's base name, and a name outside the three known ones gets unpadded whole
 * degrees instead of the padded pattern.
 */
#include "rotor/EditionRotorCommand.h"

#include "rotor/RotorCommand.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace velkora::rotor {

int editionCommandDecimals(const QString &serverFile)
{
    // The name without folder (either separator) and extension.
    QString name = serverFile;
    name.replace('\\', '/');
    // completeBaseName cuts at the last dot, so "C:\Servers\Pelmira.exe" becomes "pelmira".
    name = QFileInfo(name).completeBaseName().toLower();
    if (name == "pelmira")
        return 2;
    if (name == "zorbalt" || name == "trovask")
        return 1;
    return 0;
}

namespace {

QString wholeDegrees(double value)
{
    // llrint rounds halfway values to the even number in the default rounding mode.
    const long long whole = std::llrint(value);
    return QString::number(whole == 0 ? 0LL : whole);
}

} // namespace

QString editionRotorCommandText(const QString &serverFile, double azimuth, double elevation, const QLocale &locale)
{
    const int decimals = editionCommandDecimals(serverFile);
    if (decimals > 0)
        return rotorCommandText(azimuth, elevation, decimals, locale);
    return wholeDegrees(azimuth) + " " + wholeDegrees(elevation);
}

void EditionCorrections::stepAzimuth(int degrees)
{
    // The sum is clamped, not rejected: 89 stepped by 5 stays at 90.
    dialogAzimuth = std::clamp(dialogAzimuth + degrees, -kDialogAzimuthLimit, kDialogAzimuthLimit);
}

void EditionCorrections::stepElevation(int degrees)
{
    dialogElevation = std::clamp(dialogElevation + degrees, -kDialogElevationLimit, kDialogElevationLimit);
}

} // namespace velkora::rotor
