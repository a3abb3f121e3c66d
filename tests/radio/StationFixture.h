#pragma once
// A radio station on a pseudo-terminal peer with the shipped settings files in
// a temporary data folder; each brand's test sets its own brand files.

#include "platform/SettingsFile.h"
#include "radio/RadioStation.h"
#include "StationTesting.h"
#include "support/DialogRecorder.h"
#include "support/PtyPeer.h"
#include "support/SampleElements.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace velkora::radio {

// Plain delays pass at once; waits for a reply last until it is there or the time is up.
struct ReplyWaiter : platform::Waiter {
    int timeouts = 0; // waits that ended without the reply
    void wait(int milliseconds, const std::function<bool()> &done) override
    {
        if (!done)
            return;
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        while (!done() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (!done())
            ++timeouts;
    }
};

class StationFixture : public ::testing::Test {
protected:
    QTemporaryDir dir;
    testsupport::PtyPeer peer;
    tracker::TrackerSession session;
    testsupport::DialogRecorder dialogs;
    ReplyWaiter waiter;
    std::unique_ptr<RadioStation> station;

    explicit StationFixture(const QStringList &dopplerEntries)
    {
        session.folders.settingsRoot = dir.path() + "/";
        session.folders.dataFolder = dir.path() + "/data/";
        QDir().mkpath(session.folders.dataFolder + "Radio2");
        for (RadioSettingsFile &file : RadioStation(session, dialogs, waiter).settingsReaders())
            QFile::copy(VELKORA_SOURCE_DIR "/data/settings/Velkora/" + QString(file.fileName), data(file.fileName));
        write(session.folders.settingsRoot + "ComPorts.SQF", {"5," + peer.slavePath()});
        write(data(kDopplerFile), dopplerEntries);
        session.station.radio1Port = 5;
        session.station.catDelayMs = 30;
        session.switches.catControl.current = true;
        session.switches.radioSatelliteMode = true;
        testsupport::readSampleElements(session.elements);
    }

    QString data(const QString &file) const { return session.folders.dataFolder + file; }
    static void write(const QString &path, const QStringList &lines)
    {
        platform::SettingsWriter(path).list(lines).commit();
    }
    void tick(double rangeRate) { tickStation(*station, rangeRate); }
    void select(const char *satellite) { station->prepareMainSatellite(session.elements.indexOf(satellite)); }

    // Opens the port as the tracker does at start.
    void open()
    {
        station = std::make_unique<RadioStation>(session, dialogs, waiter);
        openStation(*station, session.folders.dataFolder);
    }
    // Opens the port and switches CAT on as the tracker does at start with "C+".
    void start()
    {
        open();
        station->announceCatAtStart();
    }
};

} // namespace velkora::radio
