#pragma once
// The tracking engine over the delivered sample elements (Munich station),
// a temporary data folder holding the delivered CountDownPos.SQF, and the
// countdown on top of both.

#include "countdown/Countdown.h"
#include "tracker/EngineFixture.h"

#include <QFile>
#include <QTemporaryDir>

namespace velkora::testsupport {

inline constexpr double kSecond = 1.0 / 86400;
inline constexpr double kMinute = 1.0 / 1440;

class CountdownFixture : public EngineFixture {
protected:
    QTemporaryDir dataDir;
    std::unique_ptr<tracker::TrackingEngine> engine;
    std::unique_ptr<countdown::Countdown> countdown;

    CountdownFixture()
    {
        session.folders.dataFolder = dataDir.path() + "/";
        QFile::copy(VELKORA_SOURCE_DIR "/data/settings/Velkora/CountDownPos.SQF", settingsPath());
        QFile(settingsPath()).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }

    QString settingsPath() const { return session.folders.dataFile(countdown::CountdownSettings::kFileName); }
    int satellite(const char *name) const { return session.elements.indexOf(name); }

    // Engine and countdown for the selected satellites, the clock at tracker time t (UTC)
    // in a zone zoneHours ahead of UTC.
    void start(const QStringList &names, double t, double zoneHours = 0)
    {
        select(names);
        clock.setTracker(t, zoneHours);
        engine = makeEngine();
        countdown = std::make_unique<countdown::Countdown>(session, *engine, clock);
        countdown->load();
    }

    void setMinimumElevation(int degrees)
    {
        countdown->store(countdown->settings().top, countdown->settings().left, degrees);
    }
};

} // namespace velkora::testsupport
