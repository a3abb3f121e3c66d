#pragma once
// The waits between commands to a device (the CAT delay, the pause after a
// server link closes). The programs sleep through them; tests put in a waiter
// of their own so they need not sit through every delay.

#include <functional>

namespace velkora::platform {

class Waiter {
public:
    virtual ~Waiter() = default;
    // Waits milliseconds, or less once done() holds (checked while waiting).
    virtual void wait(int milliseconds, const std::function<bool()> &done = {}) = 0;
};

// Sleeps the calling thread: a plain wait in one sleep, a wait for done() in
// short sleeps between its checks, so a wait never keeps a processor busy.
class SleepingWaiter : public Waiter {
public:
    static constexpr int kCheckIntervalMs = 1;
    void wait(int milliseconds, const std::function<bool()> &done = {}) override;
};

} // namespace velkora::platform
