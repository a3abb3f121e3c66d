#pragma once
// What Zorbalt reads: its calibration (Labjack_U3/LabjackBin.SQF, three
// 12-bit readings per axis and a factor that is always taken as 1) and the
// tracker's rotor options (Flip.SQF lines 1-2, SatIni.SQF line 9).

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

struct RotorOptions {
    bool flip = false;          // 180-degree elevation
    bool range450 = false;      // forced off by flip or turning point S
    bool southTurningPoint = false;

    double azimuthRange() const { return range450 ? 450 : 360; }
    double split() const { return range450 ? 225 : 180; }
    double elevationLimit() const { return flip ? 180 : 90; }

    // From the servers' base folder; throws platform::SettingsError.
    static RotorOptions read(const QString &baseFolder);
};

} // namespace velkora::rotorservers::zorbalt
