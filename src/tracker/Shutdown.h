#pragma once
// The orderly shutdown, from "&Quit" or from closing the main window. The radio
// and server steps belong to the parts that own those links; each hook checks
// its own conditions (port open, CAT on, server in use).

#include "tracker/TrackerSession.h"

#include <functional>

namespace velkora::tracker {

enum class QuitPath { QuitMenu, WindowClose };

// In the order they run; the window position is stored between the first two.
struct ShutdownHooks {
    std::function<void()> releaseRadio2;              // a radio the space bar left keyed: PTT off, to receive
    std::function<void()> subToneOff;
    std::function<void(QuitPath)> radioCloseDown;     // the radio's own closing commands
    std::function<void()> catOff;
    std::function<void(TrackerSession &)> closeCatLink;   // CAT server "Close", or Kenwood "SA0010000;"
    std::function<void(TrackerSession &)> closeRotorLink;
};

// Runs the steps in order and marks the session ended. The window position is
// stored only for "&Quit" outside a configuration change.
void runShutdown(TrackerSession &session, QuitPath path, bool changingConfiguration,
                 const ShutdownHooks &hooks);

} // namespace velkora::tracker
