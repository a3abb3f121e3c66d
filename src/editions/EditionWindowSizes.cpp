/*
 * Works out which window sizes an edition offers from the screen width and the dots per inch.
 */
#include "editions/EditionWindowSizes.h"

#include <algorithm>

namespace velkora::editions {

namespace {

int smallest(int dotsPerInch)
{
    return dotsPerInch == 120 ? 1 : 0;
}

} // namespace

int offeredWindowSize(const Edition &edition, int requested, int screenWidth, int dotsPerInch)
{
    int size = std::clamp(requested, 0, edition.windowSizeCount() - 1);
    // VelkoraISS, requested 2 on a 900-pixel screen: 900 < 1024 steps down to 1; 900 >= 800, so it
    // stays at 1.
    while (size > 0 && screenWidth < edition.windowSizeMinimumWidths[size])
        --size;
    // At 120 dots per inch W1 is never returned.
    return std::max(size, smallest(dotsPerInch));
}

int nextOfferedWindowSize(const Edition &edition, int current, int proposed, int screenWidth, int dotsPerInch)
{
    // Taken only when larger and offered unchanged; anything else wraps back to the smallest size.
    if (proposed > current && offeredWindowSize(edition, proposed, screenWidth, dotsPerInch) == proposed)
        return proposed;
    return smallest(dotsPerInch);
}

} // namespace velkora::editions
