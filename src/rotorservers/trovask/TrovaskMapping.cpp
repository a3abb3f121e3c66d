/*
 * Maps tracker angles onto the interface's range and formats them into its text command; mapAngles
 * does all the arithmetic, trovaskCommand only formats.
 */
#include "rotorservers/trovask/TrovaskMapping.h"

#include "rotorservers/TargetCommand.h"

namespace velkora::rotorservers::trovask {

MappedAngles mapAngles(double azimuth, double elevation, const TrovaskSettings &settings)
{
    const double b = settings.startAzimuth;
    const double c = settings.startElevation;
    MappedAngles mapped;
    // Scales 0 to 180 onto c to 180: with c = 10, elevation 90 gives 90 * 170 / 180 + 10 = 95;
    // results below c are clamped to c.
    mapped.elevation = elevation * (180 - c) / 180 + c;
    if (mapped.elevation < c)
        mapped.elevation = c;
    if (settings.turningPoint == 'N') {
        mapped.azimuth = azimuth * (360 - b) / 360 + b;
        if (mapped.azimuth < b)
            mapped.azimuth = b;
    } else {
        // With the south turning point the azimuth is first shifted by 180 so north lies
        // mid-range: with b = 10, azimuth 0 gives t = 180, then 180 * 350 / 360 = 175, and 10 +
        // 175 - 180 = 5.
        double t = azimuth + 180;
        if (t >= 360)
            t -= 360;
        if (t < b)
            t = b;
        t = t * (360 - b) / 360;
        mapped.azimuth = b + t - 180;
        if (mapped.azimuth < 0)
            mapped.azimuth += 360;
        if (mapped.azimuth > 179.9 && mapped.azimuth < b + 180)
            mapped.azimuth = b + 180;
    }
    return mapped;
}

QString trovaskCommand(const MappedAngles &angles)
{
    return "AZ" + formatFixed(angles.azimuth, 1) + " EL" + formatFixed(angles.elevation, 1);
}

} // namespace velkora::rotorservers::trovask
