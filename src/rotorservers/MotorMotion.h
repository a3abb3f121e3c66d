#pragma once
// The motion of a rotor whose motors a server switches itself: the position
// readings of both axes, the watch for a motor that runs without its rotor
// moving, and when a moving axis has reached its target.

namespace velkora::rotorservers {

struct AxisReadings {
    int azimuth = 0;
    int elevation = 0;
};

// Counts, per moving axis, the motion ticks since its reading last moved by
// more than the noise; a new target does not restart the count.
class StallWatch {
public:
    StallWatch(int noise, int limitTicks) : m_noise(noise), m_limit(limitTicks) {}

    // Before a target switches the motors: an axis whose motor is off now
    // gets the whole stall time, counted from its present reading.
    void restartIdleAxes(int state, AxisReadings current);
    // One motion tick: true when a moving axis has counted past the limit.
    bool stalled(int state, AxisReadings current);

private:
    struct Progress {
        int mark = 0;
        int ticks = 0;
    };
    bool stalled(bool moving, int reading, Progress &progress) const;

    int m_noise;
    int m_limit;
    Progress m_azimuth;
    Progress m_elevation;
};

// The motion state without the axes that have reached their target: up done
// when the reading is at or above it, down when at or below, likewise right
// and left.
int remainingMotion(int state, AxisReadings current, AxisReadings target);

} // namespace velkora::rotorservers
