#pragma once
// Zorbalt's angles and readings: a target in degrees becomes the 12-bit
// readings the position voltages show there (three-point calibration per
// axis, split at s = 180 or 225 for azimuth and at 90 for elevation), and a
// reading becomes the angle shown as actual position.

#include "rotorservers/MotorMotion.h"
#include "rotorservers/zorbalt/ZorbaltSettings.h"

namespace velkora::rotorservers::zorbalt {

inline constexpr int kMaxReading = 4095;

using Readings = AxisReadings;

// Needs a usable calibration. Readings are clamped to the device's 0..4095,
// so no angle beyond the range drives a motor past its end.
Readings targetReadings(double azimuth, double elevation, const Calibration &calibration, const RotorOptions &options);
// The angles at the readings, turning point S taken back.
double actualAzimuth(int reading, const AxisCalibration &axis, const RotorOptions &options);
double actualElevation(int reading, const AxisCalibration &axis);
// volts x 4096 / 3.3, to the nearest whole number.
int readingOfVolts(double volts);

} // namespace velkora::rotorservers::zorbalt
