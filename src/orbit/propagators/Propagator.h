#pragma once
// The orbit propagator: one working element set, the orbit-model setting,
// and the four models with their derived constants.
//
// Loading an element set (even the same one again) makes the next propagation
// initialise the model for it; later propagations reuse the constants.

#include "orbit/ElementSet.h"
#include "orbit/OrbitMath.h"
#include "orbit/propagators/Sdp4.h"
#include "orbit/propagators/Sdp8.h"
#include "orbit/propagators/Sgp4.h"
#include "orbit/propagators/Sgp8.h"

#include <optional>

namespace velkora::orbit {

// Position in km and velocity in km/s, each with its magnitude in w.
struct SatelliteState {
    Vector position;
    Vector velocity;
};

class Propagator {
public:
    void setModel(OrbitModel model) { model_ = model; }
    OrbitModel model() const { return model_; }

    void load(const ElementSet &set);
    const ElementSet &workingSet() const { return working_; }

    // Position and velocity at a UTC Julian date. Empty when nothing is loaded
    // or the elements make the model arithmetic fail; the caller skips the
    // satellite, and the next load starts afresh.
    std::optional<SatelliteState> propagate(double julianDate);

    // Model initialisations run so far.
    long initialisations() const { return initialisations_; }

private:
    enum class Variant { Sgp4, Sdp4, Sgp8, Sdp8 };
    Variant selectedVariant() const;
    bool initialise(Variant variant);
    ModelResult run(Variant variant, double tsince);

    OrbitModel model_ = OrbitModel::Sgp4Sdp4;
    ElementSet working_;
    bool loaded_ = false;
    // The model whose constants belong to the working set; a change of the
    // model setting without a new load initialises the other one.
    std::optional<Variant> initialised_;
    long initialisations_ = 0;

    Sgp4 sgp4_;
    Sdp4 sdp4_;
    Sgp8 sgp8_;
    Sdp8 sdp8_;
};

} // namespace velkora::orbit
