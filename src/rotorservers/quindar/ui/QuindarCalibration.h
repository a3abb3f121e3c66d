#pragma once
// "Quindar Rotor calibration": two positions per axis, 8-bit readings;
// "Endpos." writes KCTBin.SQF.

#include "rotorservers/quindar/QuindarServer.h"
#include "rotorservers/ui/CalibrationDialog.h"

namespace velkora::rotorservers::quindar {

QString calibrationHelpText();
CalibrationForm calibrationForm(QuindarServer &server);

} // namespace velkora::rotorservers::quindar
