#pragma once
// The servers' messages: message boxes, or lines on the standard error output
// where nobody can see a window (the offscreen platform of unattended runs).

#include "platform/DialogService.h"

#include <memory>

namespace velkora::rotorservers {

std::unique_ptr<platform::DialogService> serverDialogs();

} // namespace velkora::rotorservers
