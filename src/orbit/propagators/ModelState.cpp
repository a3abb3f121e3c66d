#include "orbit/propagators/ModelState.h"

#include <cmath>

namespace velkora::orbit {

bool orbitIntact(double a, double e)
{
    return e >= -1e-3 && e < 1 && a * (1 - std::fabs(e)) >= 1;
}

ModelResult checkedState(const ModelState &state)
{
    const Vector &p = state.position;
    const Vector &v = state.velocity;
    // All six tested at once: a bitwise and of the flags as integers, on
    // purpose, where a logical and would take a branch each.
    const int finite = int{std::isfinite(p.x)} & int{std::isfinite(p.y)} & int{std::isfinite(p.z)}
                       & int{std::isfinite(v.x)} & int{std::isfinite(v.y)} & int{std::isfinite(v.z)};
    if (finite == 0)
        return std::nullopt;
    return state;
}

} // namespace velkora::orbit
