#pragma once
// The tracker's rotor options that the servers which steer the motors
// themselves read from the servers' base folder: flip mode and the
// 450-degree rotor (Flip.SQF lines 1-2) and the turning point (SatIni.SQF
// line 9). Flip mode or turning point S force the 450-degree option off.

#include <QString>

namespace velkora::rotorservers {

struct RotorOptions {
    bool flip = false;     // 180-degree elevation
    bool range450 = false; // forced off by flip or turning point S
    bool southTurningPoint = false;

    double azimuthRange() const { return range450 ? 450 : 360; }
    double split() const { return range450 ? 225 : 180; }
    double elevationLimit() const { return flip ? 180 : 90; }

    // Throws platform::SettingsError.
    static RotorOptions read(const QString &baseFolder);
};

} // namespace velkora::rotorservers
