#pragma once
// The orderly shutdown, from "&Quit" or from closing the main window. The radio
// and server steps belong to the parts that own those links; each hook checks
// its own conditions (port open, CAT on, server in use).

#include "tracker/TrackerSession.h"

#include <functional>

namespace velkora::tracker {

enum class QuitPath { QuitMenu, WindowClose };

// In the order they run; the window position is stored after the second radio
// is released, the second instance's switches are forced before the links close.
struct ShutdownHooks {
    std::function<void()> releaseRadio2;                  // the second radio let go, the countdown window's following too
    std::function<void()> subToneOff;                     // the subaudible tone switched off
    std::function<void(QuitPath)> radioCloseDown;         // the radio's own close-down commands
    std::function<void()> catOff;                         // CAT off
    std::function<void(TrackerSession &)> closeCatLink;   // CAT server "Close", or Kenwood "SA0010000;"
    std::function<void(TrackerSession &)> closeRotorLink; // the rotor server's link closed
};

// Runs the steps in order and marks the session ended. The window position is
// stored only for "&Quit" outside a configuration change.
void runShutdown(TrackerSession &session, QuitPath path, bool changingConfiguration,
                 const ShutdownHooks &hooks);

} // namespace velkora::tracker
