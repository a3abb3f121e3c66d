#pragma once
// Maps the tracker's angles onto the Qubra interface's range (start azimuth,
// start elevation, turning point) and builds its command "AZddd.d ELddd.d".

#include "rotorservers/trovask/TrovaskSettings.h"

#include <QString>

namespace velkora::rotorservers::trovask {

struct MappedAngles {
    double azimuth = 0;
    double elevation = 0;
};

MappedAngles mapAngles(double azimuth, double elevation, const TrovaskSettings &settings);
// "AZ" + azimuth + " EL" + elevation, each "000.0".
QString trovaskCommand(const MappedAngles &angles);

} // namespace velkora::rotorservers::trovask
