#pragma once
// The orderly shutdown, from "&Quit" or from closing the main window. The radio
// and server steps belong to the parts that own those links; each hook checks
// its own conditions (port open, CAT on, server in use).

#include "tracker/TrackerSession.h"

#include <functional>

namespace velkora::tracker {

enum class QuitPath { QuitMenu, WindowClose };

struct ShutdownHooks {
    std::function<void()> releaseRadio2;              // 1, with the countdown window's following
    std::function<void()> subToneOff;                 // 3
    std::function<void(QuitPath)> radioCloseDown;     // 4
    std::function<void()> catOff;                     // 5
    std::function<void(TrackerSession &)> closeCatLink;   // 7: CAT server "Close", or Kenwood "SA0010000;"
    std::function<void(TrackerSession &)> closeRotorLink; // 8
};

// Runs the steps in order and marks the session ended. The window position is
// stored only for "&Quit" outside a configuration change.
void runShutdown(TrackerSession &session, QuitPath path, bool changingConfiguration,
                 const ShutdownHooks &hooks);

} // namespace velkora::tracker
