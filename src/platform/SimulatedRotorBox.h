#pragma once
// An azimuth/elevation rotor and its control box, simulated for the rotor
// servers' simulated interfaces: each axis turns in real time while its motor
// is on, at its speed, and stops at its end stops (0 and the full range). A
// stalled axis never moves.

#include "platform/ElapsedClock.h"

namespace velkora::platform {

struct RotorBoxSettings {
    double azimuthSpeed = 6;   // degrees per second
    double elevationSpeed = 6;
    double startAzimuth = 0;
    double startElevation = 0;
    bool azimuthStalled = false;
    bool elevationStalled = false;
    double azimuthRange = 360; // 450 for the 450-degree rotor
};

class SimulatedRotorBox {
public:
    static constexpr double kElevationRange = 180;

    SimulatedRotorBox(const RotorBoxSettings &settings, const ElapsedClock &clock);

    // -1, 0 or +1: left/down, off, right/up. Moves the box up to now first.
    void setAzimuthMotor(int direction);
    void setElevationMotor(int direction);
    // The position now.
    double azimuth();
    double elevation();
    double azimuthRange() const { return m_settings.azimuthRange; }

private:
    void advance();

    RotorBoxSettings m_settings;
    const ElapsedClock &m_clock;
    qint64 m_lastMs;
    double m_azimuth;
    double m_elevation;
    int m_azimuthMotor = 0;
    int m_elevationMotor = 0;
};

} // namespace velkora::platform
