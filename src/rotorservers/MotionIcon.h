#pragma once
// The motion state of a rotor box with four motor outputs, and the window
// icon that shows it.

#include <QString>

namespace velkora::rotorservers {

// The motion state: elevation part plus azimuth part.
enum Motion { kUp = 1, kDown = 2, kRight = 4, kLeft = 8 };
inline constexpr int kElevationParts = kUp | kDown;
inline constexpr int kAzimuthParts = kRight | kLeft;

// The icon file for a motion state (0: "Dark.Ico").
QString directionIconFile(int state);

} // namespace velkora::rotorservers
