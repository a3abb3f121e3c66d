#pragma once
// Decides, for a satellite's next pass, whether it crosses the rotor's
// mechanical stop (flip flag) and whether a 450-degree rotor should fly it in
// its overlap (overlap flag), from where the satellite passes the station's
// meridian.

#include "rotor/CommandAngles.h"
#include "tracker/PassPrediction.h"
#include "tracker/SatelliteCalculator.h"

namespace velkora::rotor {

struct PlanInput {
    const orbit::ElementSet *set = nullptr;
    tracker::PassData pass;
    double propagationShift = 0;  // days
    double stationLatitude = 0;   // degrees
    double stationLongitude = 0;  // degrees east
    char turningPoint = 'N';
};

// Does nothing unless flip mode or the 450-degree option is on. Slow
// satellites (below 6.4 revolutions a day) keep the flags they have. The
// calculator is the planner's own: the tracking clock is never touched.
void planPass(tracker::SatelliteCalculator &calculator, const PlanInput &input, const RotorSettings &settings,
              PassPlan &plan);

} // namespace velkora::rotor
