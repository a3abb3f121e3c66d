#pragma once
// A tracking session for the benchmarks: the sample elements, a station in
// Munich, the first twelve satellites selected, the clock near their epochs,
// run by the given edition's rules.

#include "orbit/ElementFileReader.h"
#include "tracker/TrackingEngine.h"

#include <memory>

namespace velkora::bench {

struct BenchClock : tracker::ClockSource {
    double now = 17345.2 + 28491;
    double localNow() const override { return now; }
};

struct BenchSession {
    tracker::TrackerSession session;
    BenchClock clock;
    std::unique_ptr<tracker::TrackingEngine> engine;

    // configure: switches to set before the tracking list is built.
    template <typename Configure>
    explicit BenchSession(Configure configure, const editions::Edition &edition = editions::trackerEdition())
    {
        session.edition = &edition;
        session.station.latitude = 48.14;
        session.station.longitude = 11.58;
        session.station.altitude = "520";
        session.switches.sunLine.current = true;
        configure(session.switches);
        // The elements are converted for the orbit model the switches and the edition give.
        orbit::ElementReadOptions options;
        options.model = session.orbitModel();
        orbit::readElementFile(VELKORA_SOURCE_DIR "/data/settings/Velkora/Kepler/amateur.txt", session.elements,
                               options);
        for (const std::string &name : session.elements.availableSatellites()) {
            if (session.selection.size() == 12)
                break;
            session.selection.push_back({QString::fromStdString(name), true});
        }
        engine = std::make_unique<tracker::TrackingEngine>(session, clock);
        engine->buildTrackingList();
        engine->prepareMainSatellite();
        engine->tick(); // pass data for every satellite
    }
};

} // namespace velkora::bench
