#pragma once
// The dialog service a program uses: message boxes, or lines on the standard
// error output where nobody can see a window (the offscreen platform of
// unattended runs and of computers without a display).

#include "platform/DialogService.h"

#include <memory>

namespace velkora::platform {

// Whether messages go to the console: always in a run nobody watches
// (unattended), else when there is no screen to show them on.
bool messagesGoToConsole(bool unattended = false);
std::unique_ptr<DialogService> programDialogs(bool unattended = false);

} // namespace velkora::platform
