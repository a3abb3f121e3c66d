#pragma once
// From the fields of an element file to the units of the orbit models.

#include "orbit/ElementSet.h"

#include <string_view>

namespace velkora::orbit {

// Fills the identifiers, the lines (cut to 69 characters) and the raw field
// values of a NASA two-line element pair.
void extractNasaElements(ElementSet &set, std::string_view line1, std::string_view line2);

// Converts the raw values of one element set and computes its derived values;
// raises the needs-initialisation flag. century: that of the clock's year at
// program start (two-digit epoch years belong to it).
void convertElementSet(ElementSet &set, OrbitModel model, int century);

} // namespace velkora::orbit
