/*
 * Checks that centredOn places a dialog in the middle of the main window's rectangle, with
 * half-pixel offsets rounded to the even neighbour.
 */
#include "setup/DialogPlacement.h"

#include <gtest/gtest.h>

using namespace velkora;

TEST(DialogPlacement, CentresOnTheMainWindowRoundingHalvesToEven)
{
    // 468 / 2 - 201 / 2 = 133.5 rounds to 134; (612 - 301) / 2 = 155.5 rounds to 156.
    EXPECT_EQ(setup::centredOn(QRect(100, 50, 612, 468), QSize(301, 201)), QPoint(100 + 156, 50 + 134));
    // 2.5 rounds to 2.
    EXPECT_EQ(setup::centredOn(QRect(0, 0, 305, 405), QSize(300, 400)), QPoint(2, 2));
}
