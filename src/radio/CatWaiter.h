#pragma once
// The busy waits between CAT commands. The program waits on the clock; tests
// put in a waiter that does not make them sit through every delay.

#include <functional>

namespace velkora::radio {

class CatWaiter {
public:
    virtual ~CatWaiter() = default;
    // Waits milliseconds, or less once done() holds (checked while waiting).
    virtual void wait(int milliseconds, const std::function<bool()> &done = {}) = 0;
};

// Busy-waits on the steady clock, as the tracker's single thread does.
class ClockWaiter : public CatWaiter {
public:
    void wait(int milliseconds, const std::function<bool()> &done = {}) override;
};

} // namespace velkora::radio
