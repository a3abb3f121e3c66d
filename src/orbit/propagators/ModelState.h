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

// Empty unless all six components are finite numbers.
ModelResult finiteOrNothing(const ModelState &state);

} // namespace velkora::orbit
