#pragma once
// The window sizes an edition offers and the screen each needs. Sizes are
// counted from 0 (W1).

#include "editions/Edition.h"

namespace velkora::editions {

// The size used for a requested one: the largest offered size at or below it
// that the screen is wide enough for; W1 becomes W2 at 120 dots per inch.
int offeredWindowSize(const Edition &edition, int requested, int screenWidth, int dotsPerInch);

// The window-size label's step: `proposed` (the tracker's next size for the
// work area) when the edition offers it and it is larger, else back to the
// smallest offered size.
int nextOfferedWindowSize(const Edition &edition, int current, int proposed, int screenWidth, int dotsPerInch);

} // namespace velkora::editions
