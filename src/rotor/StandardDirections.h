#pragma once
// The fixed directions offered in the rotor dialog (StandPos.SQF): a name, a
// comma and a whole-degree azimuth per line.

#include <QString>

#include <vector>

namespace velkora::rotor {

struct StandardDirection {
    QString name;
    int azimuth = 0;
    // The list text: the name padded or cut to 8 characters, a blank, the azimuth.
    QString listText() const;
};

inline constexpr int kMaxStandardDirections = 50;
inline constexpr const char *kStandardDirectionsFile = "StandPos.SQF";

// Lines past the fiftieth are left out. A line without a comma or with a
// non-numeric azimuth throws platform::SettingsError.
std::vector<StandardDirection> readStandardDirections(const QString &dataFolder);

} // namespace velkora::rotor
