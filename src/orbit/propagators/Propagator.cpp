/*
 * Picks one of four models from the model setting and the set's deepSpace flag. It initialises
 * that model lazily on the first propagation after a load, or after the chosen model changes, and
 * then scales its earth-radii output to km and km/s.
 */
#include "orbit/propagators/Propagator.h"

#include "orbit/propagators/ModelConstants.h"

#include <cmath>

namespace velkora::orbit {

namespace {

// The w component is recomputed by setMagnitude after scaling.
Vector scaled(const Vector &v, double factor)
{
    Vector result{v.x * factor, v.y * factor, v.z * factor, 0};
    setMagnitude(result);
    return result;
}

} // namespace

void Propagator::load(const ElementSet &set)
{
    // Clearing initialised_ forces a re-initialisation even when the same model is chosen again.
    working_ = set;
    working_.needsInitialisation = true;
    initialised_.reset();
    loaded_ = true;
}

Propagator::Variant Propagator::selectedVariant() const
{
    if (model_ == OrbitModel::Sgp8Sdp8)
        return working_.deepSpace ? Variant::Sdp8 : Variant::Sgp8;
    return working_.deepSpace ? Variant::Sdp4 : Variant::Sgp4;
}

bool Propagator::initialise(Variant variant)
{
    ++initialisations_;
    switch (variant) {
    case Variant::Sgp4:
        return sgp4_.initialise(working_);
    case Variant::Sdp4:
        return sdp4_.initialise(working_);
    case Variant::Sgp8:
        return sgp8_.initialise(working_);
    case Variant::Sdp8:
        return sdp8_.initialise(working_);
    }
    return false;
}

ModelResult Propagator::run(Variant variant, double tsince)
{
    switch (variant) {
    case Variant::Sgp4:
        return sgp4_.propagate(tsince);
    case Variant::Sdp4:
        return sdp4_.propagate(tsince);
    case Variant::Sgp8:
        return sgp8_.propagate(tsince);
    case Variant::Sdp8:
        return sdp8_.propagate(tsince);
    }
    return std::nullopt;
}

std::optional<SatelliteState> Propagator::propagate(double julianDate)
{
    if (!loaded_)
        return std::nullopt;
    // Gives minutes from the epoch: a date one day before it gives -1440. A NaN or infinite date
    // is rejected.
    const double tsince = (julianDate - working_.epochJD) * kMinutesPerDay;
    if (!std::isfinite(tsince))
        return std::nullopt;

    const Variant variant = selectedVariant();
    // Re-initialises after a load, or when setModel switched families without a new load.
    if (working_.needsInitialisation || initialised_ != variant) {
        // A failed initialisation leaves the flag set: the set keeps failing
        // until another one is loaded.
        if (!initialise(variant))
            return std::nullopt;
        working_.needsInitialisation = false;
        initialised_ = variant;
    }

    const ModelResult result = run(variant, tsince);
    if (!result)
        return std::nullopt;
    // Velocity is in earth radii per minute, so the factor kEarthRadiusKm / 60 gives km/s.
    return SatelliteState{scaled(result->position, kEarthRadiusKm),
                          scaled(result->velocity, kEarthRadiusKm / 60)};
}

} // namespace velkora::orbit
