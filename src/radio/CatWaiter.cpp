#include "radio/CatWaiter.h"

#include <chrono>
#include <thread>

namespace velkora::radio {

void ClockWaiter::wait(int milliseconds, const std::function<bool()> &done)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < end) {
        if (done && done())
            return;
        std::this_thread::yield();
    }
}

} // namespace velkora::radio
