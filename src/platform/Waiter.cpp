/*
 * Waits by sleeping the thread until a steady-clock deadline, and polls done() every
 * kCheckIntervalMs when it is given.
 */
#include "platform/Waiter.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace velkora::platform {

void SleepingWaiter::wait(int milliseconds, const std::function<bool()> &done)
{
    using Clock = std::chrono::steady_clock;
    // Negative waits count as zero.
    const auto end = Clock::now() + std::chrono::milliseconds(std::max(0, milliseconds));
    if (!done) {
        std::this_thread::sleep_until(end);
        return;
    }
    while (!done()) {
        const auto now = Clock::now();
        if (now >= end)
            return;
        // Each sleep lasts one check interval or the time left, whichever is shorter.
        std::this_thread::sleep_for(std::min<Clock::duration>(end - now, std::chrono::milliseconds(kCheckIntervalMs)));
    }
}

} // namespace velkora::platform
