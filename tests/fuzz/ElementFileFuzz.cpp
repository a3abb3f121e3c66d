// Element text of any kind through the readers, the physical-bounds checks,
// the propagators and the station's view: whatever passes the checks must
// give finite look angles and a sub-satellite point within their ranges.

#include "FuzzCheck.h"

#include "orbit/ElementFileReader.h"
#include "orbit/LookAngles.h"
#include "orbit/ObserverSite.h"
#include "orbit/PhysicalBounds.h"
#include "orbit/SubSatellitePoint.h"
#include "orbit/propagators/Propagator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string_view>

using namespace velkora::orbit;

namespace {

// Azimuth and the sub-satellite longitude are checked against the closed range 0 to this value, so
// a full turn is accepted at both ends.
constexpr double kTwoPi = 2 * std::numbers::pi;
// Sets propagated per input; the readers still see the whole text.
constexpr int kSetsPropagated = 6;
// Moments after the epoch, in days.
constexpr double kMoments[] = {0.0, 0.37, 3.1, -12.5};

// Both views of the state must be computable, and every value must be finite. Elevation and
// latitude may exceed a quarter turn by only 1e-9, to allow for rounding. Range may be up to twice
// the largest orbit radius, and range rate up to twice the largest speed, because both the
// station's and the satellite's share can add up.
void checkView(const Station &station, const SatelliteState &state, double jd)
{
    const auto look = lookAngles(station, state.position, state.velocity, jd);
    const auto point = subSatellitePoint(state.position, jd);
    FUZZ_CHECK(look && point);
    FUZZ_CHECK(std::isfinite(look->azimuth) && look->azimuth >= 0 && look->azimuth <= kTwoPi);
    FUZZ_CHECK(std::isfinite(look->elevation) && std::fabs(look->elevation) <= std::numbers::pi / 2 + 1e-9);
    FUZZ_CHECK(std::isfinite(look->range) && look->range >= 0 && look->range <= 2 * kMaxOrbitRadiusKm);
    FUZZ_CHECK(std::isfinite(look->rangeRate) && std::fabs(look->rangeRate) <= 2 * kMaxSpeedKmPerSecond);
    FUZZ_CHECK(std::isfinite(point->latitude) && std::fabs(point->latitude) <= std::numbers::pi / 2 + 1e-9);
    FUZZ_CHECK(std::isfinite(point->longitude) && point->longitude >= 0 && point->longitude <= kTwoPi);
    FUZZ_CHECK(std::isfinite(point->height) && std::isfinite(footprintRadius(point->distanceFromCentre)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Built once for every input from a fixed site; dereferencing assumes this site always yields
    // a station.
    static const Station station = *stationFromSite({48.14, 11.58, "520", "JN58SD", 1});
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    for (const OrbitModel model : {OrbitModel::Sgp4Sdp4, OrbitModel::Sgp8Sdp8}) {
        ElementTable table;
        ElementReadOptions options;
        options.model = model;
        // The count returned must match what the table holds, including for text that yields no
        // sets.
        const int count = readElementText(text, table, options);
        FUZZ_CHECK(count == table.count());
        Propagator propagator;
        propagator.setModel(model);
        // Sets are numbered from 1, and at most kSetsPropagated of them are propagated, so a long
        // text costs little past the reading.
        for (int i = 1; i <= std::min(count, kSetsPropagated); ++i) {
            const ElementSet &set = table.at(i);
            // Stored text is bounded whatever the input, even when the set is later refused as
            // unphysical.
            FUZZ_CHECK(set.name.size() <= 24 && set.line1.size() <= 69 && set.line2.size() <= 69);
            // Only sets within the physical bounds go on; the others have been read but are never
            // propagated.
            if (!elementsArePhysical(set))
                continue;
            propagator.load(set);
            for (const double days : kMoments) {
                // The negative moment propagates to a time before the epoch.
                const double jd = set.epochJD + days;
                const auto state = propagator.propagate(jd);
                // A failed propagation, or a state outside the physical bounds, is skipped rather
                // than checked.
                if (state && stateIsPhysical(state->position, state->velocity))
                    checkView(station, *state, jd);
            }
        }
    }
    return 0;
}
