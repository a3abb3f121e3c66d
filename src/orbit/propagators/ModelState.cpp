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
    // All six tested at once, without a branch each.
    const bool finite = std::isfinite(p.x) & std::isfinite(p.y) & std::isfinite(p.z) & std::isfinite(v.x)
                        & std::isfinite(v.y) & std::isfinite(v.z);
    if (!finite)
        return std::nullopt;
    return state;
}

} // namespace velkora::orbit
