#pragma once
// The caption of Morvane's window: the edition, the radio brand, the group
// and the main satellite.

#include "radio/RadioConfig.h"

#include <QString>

namespace velkora::morvane {

// " Morvane-Ya [group  main]"; a radio other than Yaesu, ICOM or Kenwood adds no brand.
QString morvaneCaption(radio::Brand brand, const QString &group, const QString &mainSatellite);

} // namespace velkora::morvane
