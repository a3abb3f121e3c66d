#pragma once
// Values derived from an element set for the display, the countdown search
// and the squint: epoch and perigee in tracker days, orbit size and drifts.

#include "orbit/ElementSet.h"

namespace velkora::orbit {

// Days from 1978-01-01 00:00 to an epoch written YYDDD.dddddddd (20YY).
double epochTrackerDays(double epoch);

// Fills epochDays, perigeeTime, semiMajorAxis, nodeDrift and perigeeDrift
// from the converted values. Elements without a meaningful orbit (mean motion
// not positive, eccentricity of 1 or more) leave the orbit-dependent values 0.
void computeDerivedValues(ElementSet &set);

// Position in the orbit since the reference perigee, in 256ths of an orbit:
// from 0 up to 256, negative (down to -256) before the reference perigee.
// trackerTime in the display time zone; propagationShift as the clock keeps it.
double maPhase(const ElementSet &set, double trackerTime, double propagationShift);

// Revolution number at tracker time.
double orbitNumber(const ElementSet &set, double trackerTime, double propagationShift);

} // namespace velkora::orbit
