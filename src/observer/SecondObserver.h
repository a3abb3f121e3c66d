#pragma once
// Observer 2: a second place, given by its locator, from which the main
// satellite is computed at every tick beside the station's own view. It has
// its own calculator, so the engine's station is never touched.

#include "tracker/SatelliteCalculator.h"
#include "tracker/TrackerSession.h"
#include "tracker/TrackingEngine.h"

#include <QString>

#include <optional>

namespace velkora::observer {

struct LocatorInput {
    QString text;       // trimmed, without "-", upper case
    bool error = false; // more than 6 characters, or one that breaks the locator rules
};

// What the field shows after each change.
LocatorInput normaliseLocatorInput(const QString &typed);
inline constexpr const char *kLocatorInputError = " Error!  ";

struct SecondObserverView {
    QString line;              // " Az:..  El:..  Rge:..  Sq:.."
    bool aboveHorizon = false; // white when above, silver when not
};

class SecondObserver {
public:
    static constexpr double kInactiveLatitude = 45;
    static constexpr double kInactiveLongitude = 0;

    explicit SecondObserver(const tracker::TrackerSession &session) : m_session(session) {}

    // OK or Enter: a 4- or 6-character locator (4 completed with "LL", the
    // centre of the square) places observer 2 and makes it active. False,
    // with nothing changed, for any other text.
    bool accept(const QString &typed);
    // "Remove": inactive at the default place.
    void remove();

    bool active() const { return m_active; }
    QString locator() const { return m_locator; }  // as completed, empty when inactive
    double latitude() const { return m_latitude; }   // degrees north
    double longitude() const { return m_longitude; } // degrees east, 0..360

    // A catalogue satellite seen from observer 2 at a tracker time; nothing
    // while inactive, for no satellite, or when its elements make the model fail.
    std::optional<SecondObserverView> view(int satellite, double trackerTime, double propagationShift);
    // The engine's main satellite at the engine's clock.
    std::optional<SecondObserverView> view(const tracker::TrackingEngine &engine);

private:
    const tracker::TrackerSession &m_session;
    tracker::SatelliteCalculator m_calculator;
    bool m_active = false;
    QString m_locator;
    double m_latitude = kInactiveLatitude;
    double m_longitude = kInactiveLongitude;
};

} // namespace velkora::observer
