#pragma once
// What Zorbalt reads: its calibration (Labjack_U3/LabjackBin.SQF, three
// 12-bit readings per axis and a factor that is always taken as 1) and the
// tracker's rotor options.

#include "rotorservers/RotorOptions.h"

#include <QString>

namespace velkora::rotorservers::zorbalt {

struct AxisCalibration {
    int zero = 0;
    int middle = 0;
    int end = 0;
    int lowerSpan() const { return middle - zero; }
    int upperSpan() const { return end - middle; }
    // Steering divides by both spans: a zero or negative one (a file never
    // calibrated, or readings in the wrong order) cannot steer.
    bool usable() const { return lowerSpan() > 0 && upperSpan() > 0; }
};

struct Calibration {
    AxisCalibration elevation;
    AxisCalibration azimuth;
    bool usable() const { return elevation.usable() && azimuth.usable(); }

    static constexpr const char *kFileName = "LabjackBin.SQF";
    // Throws platform::SettingsError naming the file and line.
    static Calibration read(const QString &folder);
    void write(const QString &folder) const;
};

} // namespace velkora::rotorservers::zorbalt
