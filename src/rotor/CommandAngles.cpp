/*
 * Turns a target direction into rotor angles: corrections are added, negative elevation becomes
 * zero, and azimuth is wrapped into 0..360 (0..450 with the 450-degree option) before the pass
 * plan picks a flip or the overlap.
 */
#include "rotor/CommandAngles.h"

namespace velkora::rotor {

CommandAngles commandAngles(const RotorTarget &target, const RotorSettings &settings, const PassPlan &plan)
{
    const double upper = settings.rotor450 ? 450 : 360;
    CommandAngles angles;
    angles.elevation = target.elevation + settings.elevationCorrection;
    if (angles.elevation < 0)
        angles.elevation = 0;
    angles.azimuth = target.azimuth + settings.azimuthCorrection;
    // A single wrap suffices when the correction is small: 350 plus 15 gives 365, which is cut to
    // 5 on a 360-degree rotor and kept on a 450-degree one.
    if (angles.azimuth > upper)
        angles.azimuth -= 360;
    if (angles.azimuth < 0)
        angles.azimuth += 360;

    if (settings.flip && plan.flip) {
        angles.azimuth += 180;
        if (angles.azimuth > 360)
            angles.azimuth -= 360;
        // Flying over the top reaches the same sky point from behind: azimuth 200, elevation 30
        // becomes azimuth 20, elevation 150.
        angles.elevation = 180 - angles.elevation;
        angles.flipped = true;
    } else if (!settings.flip && settings.rotor450 && plan.overlap && angles.azimuth < 90) {
        angles.azimuth += 360;
    }
    return angles;
}

} // namespace velkora::rotor
