#pragma once
// What one model run gives: position in earth radii and velocity in earth
// radii per minute, in the models' inertial frame.

#include "orbit/OrbitMath.h"

#include <optional>

namespace velkora::orbit {

struct ModelState {
    Vector position;
    Vector velocity;
};

// A run whose arithmetic failed (bad elements, a decayed orbit) gives no state.
using ModelResult = std::optional<ModelState>;

// Whether mean elements at a propagation time still describe an orbit: drag
// drives a decaying orbit's perigee into the earth and its mean eccentricity
// out of range. Slightly negative eccentricities still describe an orbit
// (the perigee turned round).
bool orbitIntact(double a, double e);

// Empty unless all six components are finite numbers.
ModelResult checkedState(const ModelState &state);

} // namespace velkora::orbit
