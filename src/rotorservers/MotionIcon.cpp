/*
 * Maps a motion bitmask to the name of its icon file.
 */
#include "rotorservers/MotionIcon.h"

namespace velkora::rotorservers {

QString directionIconFile(int state)
{
    // Right wins over left and up wins over down. For example, kUp|kLeft (9) gives "Left_Up.Ico"
    // and kDown alone gives "Dwn.Ico".
    const QString azimuth = state & kRight ? "Right" : state & kLeft ? "Left" : "";
    const QString elevation = state & kUp ? "Up" : state & kDown ? "Dwn" : "";
    if (azimuth.isEmpty() && elevation.isEmpty())
        return "Dark.Ico";
    if (azimuth.isEmpty() || elevation.isEmpty())
        return azimuth + elevation + ".Ico";
    return azimuth + "_" + elevation + ".Ico";
}

} // namespace velkora::rotorservers
