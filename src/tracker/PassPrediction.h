#pragma once
// The next acquisition (AOS) and loss (LOS) of signal of a satellite and the
// maximum elevation between them, found by stepping the orbit forward from now.

#include "tracker/SatelliteCalculator.h"

#include <QString>

namespace velkora::tracker {

enum class PassState { Unknown, Up, Down };

struct PassData {
    PassState state = PassState::Unknown; // which search was done last
    bool geostationary = false;
    double aosTime = 0, losTime = 0;      // tracker days, 30 s after the crossings
    double aosAzimuth = 0, losAzimuth = 0; // degrees
    double maxElevation = 0;              // degrees
    QString aosLosText;                   // "hh:nn", "*****" or "-----", then the LOS
    QString losText;                      // "hh:nn" or "-----"

    // The next pass event (AOS while down, LOS while up) lies before t.
    bool eventBefore(double t) const;
};

inline constexpr double kHorizonThreshold = -0.6; // degrees

// Geostationary: mean motion strictly between 0.98 and 1.02 revolutions a day.
bool isGeostationary(const orbit::ElementSet &set);

// Computes the pass data of the calculator's working set at tracker time t0,
// where its elevation is e0 and azimuth az0; does nothing while the state
// found before still holds. wideLayout: two blanks before the LOS text, else one.
void computePass(SatelliteCalculator &calculator, double t0, double propagationShift, double e0, double az0,
                 bool wideLayout, PassData &pass);

} // namespace velkora::tracker
