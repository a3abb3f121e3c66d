#pragma once
// Where the antenna is to point and when: interval and position-change
// modes, auto park, manual and standard directions, correction steps. Every
// send goes through the command angles to the sink (the rotor link).

#include "rotor/CommandAngles.h"
#include "rotor/RotorSettings.h"

#include <functional>

namespace velkora::rotor {

enum class RotorLabelColour { Normal, Yellow };

// What the tracker knows of the main satellite when a step runs.
struct SteeringInput {
    RotorTarget position;        // azimuth and elevation of the main satellite
    double trackerTime = 0;      // days
    double nextAosTime = 0;      // days
    double minimumElevation = 0; // degrees
    bool losMark = false;
};

class RotorSteering {
public:
    using Sink = std::function<void(double azimuth, double elevation)>;

    RotorSteering(RotorSettings &settings, Sink sink);

    // A second instance sends nothing at all; without rotor-server use the
    // angles are computed (label colour) but not handed on.
    void setSecondInstance(bool second) { m_secondInstance = second; }
    void setServerInUse(bool inUse) { m_serverInUse = inUse; }
    void setMainPlan(const PassPlan &plan) { m_plan = plan; }
    const PassPlan &mainPlan() const { return m_plan; }

    // Interval mode, once per tick: true when the caller is to compute the
    // main satellite half an interval ahead and run intervalStep with it.
    bool intervalTick(double trackerTime, int tickIntervalMs, bool rotorSwitchOn);
    void intervalStep(const SteeringInput &input);
    // Position-change mode, every tick while the rotor switch is on.
    void positionChangeStep(const SteeringInput &input);

    void sendTarget();
    void park();
    // Manual position and standard directions: the caller switches the rotor off.
    void sendFixed(const RotorTarget &target);
    // Adds a step to a correction and sends the current target again.
    void adjustElevationCorrection(double step);
    void adjustAzimuthCorrection(double step);

    // Rotor switch on, a new main satellite, a changed update mode.
    void resetTickCounter() { m_tickCounter = 0; }
    // A main satellite chosen by letter is not parked again until one of its passes is steered.
    void markParked() { m_parked = true; }
    void setLabelColour(RotorLabelColour colour) { m_labelColour = colour; }

    const RotorTarget &target() const { return m_target; }
    RotorLabelColour labelColour() const { return m_labelColour; }
    bool parked() const { return m_parked; }
    int tickCounter() const { return m_tickCounter; }

private:
    // Auto park on leaving the pass; true when the step is to stop.
    bool parkOrStopBelowMinimum(const SteeringInput &input);
    double azimuthThreshold(double elevation) const;
    void sendWithoutFlip();

    RotorSettings &m_settings;
    Sink m_sink;
    PassPlan m_plan;
    RotorTarget m_target;
    double m_lastSentAzimuth = 0;
    double m_lastSentElevation = 0;
    int m_tickCounter = 0;
    double m_nextDueTime = 0;
    bool m_parked = false;
    bool m_secondInstance = false;
    bool m_serverInUse = false;
    RotorLabelColour m_labelColour = RotorLabelColour::Normal;
};

} // namespace velkora::rotor
