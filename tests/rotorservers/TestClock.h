#pragma once
// A clock the servers' tests move by hand; the simulated rotors turn with it.

#include "platform/ElapsedClock.h"

namespace velkora::rotorservers::test {

struct TestClock : platform::ElapsedClock {
    qint64 ms = 0;
    qint64 elapsedMs() const override { return ms; }
};

} // namespace velkora::rotorservers::test
