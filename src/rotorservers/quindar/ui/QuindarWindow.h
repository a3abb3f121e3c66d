#pragma once
// Quindar's main window: "Calibration" in the minimise place, "Setup", no
// "Help" (its setup and calibration windows carry their own), closing refused
// silently while connected, and the frequencies of the CAT topic in the "Rx"
// and "Tx" fields.

#include "rotorservers/quindar/QuindarServer.h"
#include "rotorservers/ui/ServerWindow.h"

namespace velkora::rotorservers::quindar {

ServerWindowTexts windowTexts();
// The window shows the server's targets and frequencies from now on.
void showServerIn(QuindarServer &server, ServerWindow &window);

} // namespace velkora::rotorservers::quindar
