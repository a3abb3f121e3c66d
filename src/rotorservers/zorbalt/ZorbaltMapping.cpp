/*
 * Converts between degrees and 12-bit readings piecewise linearly per axis. Two segments meet at
 * the split angle: below it the lower span starting at zero applies, from it upward the upper span
 * starting at middle applies. For a south turning point, azimuth is shifted by 180 degrees before
 * conversion and shifted back afterwards.
 */
#include "rotorservers/zorbalt/ZorbaltMapping.h"

#include <algorithm>
#include <cmath>

namespace velkora::rotorservers::zorbalt {

namespace {

int axisReading(double angle, double split, const AxisCalibration &axis)
{
    // Example with split 180: angle 90 gives round(90 × lowerSpan / 180) + zero, that is zero plus
    // half the lower span.
    const double reading = angle >= split ? std::round((angle - split) * axis.upperSpan() / split) + axis.middle
                                          : std::round(angle * axis.lowerSpan() / split) + axis.zero;
    return static_cast<int>(std::clamp(reading, 0.0, double(kMaxReading)));
}

double axisAngle(int reading, double split, const AxisCalibration &axis)
{
    // Inverse of axisReading: the segment is chosen by comparing the reading with middle, not the
    // angle with split.
    if (reading < axis.middle)
        return (reading - axis.zero) / (axis.lowerSpan() / split);
    return (reading - axis.middle) / (axis.upperSpan() / split) + split;
}

} // namespace

Readings targetReadings(double azimuth, double elevation, const Calibration &calibration, const RotorOptions &options)
{
    // Example: 270 becomes 450 and then 90. A target of 180 becomes exactly 360 and stays there,
    // because the test is > and not >=.
    if (options.southTurningPoint) {
        azimuth += 180;
        if (azimuth > 360)
            azimuth -= 360;
    }
    return {axisReading(azimuth, options.split(), calibration.azimuth),
            axisReading(elevation, 90, calibration.elevation)};
}

double actualAzimuth(int reading, const AxisCalibration &axis, const RotorOptions &options)
{
    // Here the wrap uses >=, so an actual position of 360 is shown as 0.
    double azimuth = axisAngle(reading, options.split(), axis);
    if (options.southTurningPoint) {
        azimuth += 180;
        if (azimuth >= 360)
            azimuth -= 360;
    }
    return azimuth;
}

double actualElevation(int reading, const AxisCalibration &axis)
{
    return axisAngle(reading, 90, axis);
}

int readingOfVolts(double volts)
{
    // Example: 1.65 V gives round(1.65 × 4096 / 3.3) = 2048.
    return static_cast<int>(std::lround(volts * 4096 / 3.3));
}

} // namespace velkora::rotorservers::zorbalt
