// The CAT delay sleeps: a wait for a reply checks for it between short sleeps
// instead of spinning on the clock.

#include "platform/Waiter.h"

#include <gtest/gtest.h>

using velkora::platform::SleepingWaiter;

TEST(CatWait, AWaitForAReplyChecksBetweenSleeps)
{
    SleepingWaiter waiter;
    int checks = 0;
    waiter.wait(100, [&checks] {
        ++checks;
        return false;
    });
    // At most one check per sleep, and a first one before it: a spinning wait
    // checks many thousands of times in 100 ms.
    EXPECT_GE(checks, 2);
    EXPECT_LE(checks, 100 / SleepingWaiter::kCheckIntervalMs + 2);

    checks = 0;
    waiter.wait(60000, [&checks] { return ++checks == 3; }); // the reply is there at the third look
    EXPECT_EQ(checks, 3);
}
