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
    for (double value : {p.x, p.y, p.z, v.x, v.y, v.z})
        if (!std::isfinite(value))
            return std::nullopt;
    return state;
}

} // namespace velkora::orbit
