#pragma once
// "Zorbalt Rotor Calibration": three positions per axis, 12-bit readings;
// "Endpos." writes LabjackBin.SQF.

#include "rotorservers/ui/CalibrationDialog.h"
#include "rotorservers/zorbalt/ZorbaltServer.h"

namespace velkora::rotorservers::zorbalt {

QString calibrationHelpText();
// onStarted: "Start" also clears the main window's target display.
CalibrationForm calibrationForm(ZorbaltServer &server, std::function<void()> onStarted = {});

} // namespace velkora::rotorservers::zorbalt
