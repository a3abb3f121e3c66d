/*
 * Gives each test a temporary data folder seeded with the delivered start settings file, plus a
 * session whose switches are read from that copy, a dialog recorder and an Options object bound to
 * all of them. Members are built in declaration order, so the folder, session, recorder and
 * effects list exist before options takes them and the recording callbacks. The constructor then
 * points the session at the folder, copies the file in, reads the switches from it and sets a
 * default 1920-wide screen.
 */
#pragma once
// An Options model over a session whose data folder holds the delivered
// SatStart.SQF, with every effect recorded as "name value".

#include "platform/SettingsFile.h"
#include "setup/Options.h"
#include "support/DialogRecorder.h"
#include "tracker/TrackerSession.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velkora::testsupport {

// The source folder macro joins with the literal at compile time; fixtures copy this file, so
// tests edit only their own copy.
inline const QString kDeliveredSatStart = VELKORA_SOURCE_DIR "/data/settings/Velkora/SatStart.SQF";

class OptionsFixture : public ::testing::Test {
protected:
    QTemporaryDir dir;
    tracker::TrackerSession session;
    DialogRecorder dialogs;
    QStringList effects;
    // Declared after effects, so the callbacks it is given append to a list that already exists.
    setup::Options options{session, dialogs, recordingEffects()};

    OptionsFixture()
    {
        session.folders.dataFolder = dir.path() + "/";
        EXPECT_TRUE(QFile::copy(kDeliveredSatStart, satStartPath()));
        // Read only after the copy, so the switches hold the delivered file's values.
        session.switches = tracker::StartSwitches::read(session.folders.dataFolder);
        options.setScreen(1920, QSize(1920, 1040));
    }

    QString satStartPath() const { return dir.path() + "/SatStart.SQF"; }
    QStringList satStartLines() const { return platform::readLines(satStartPath()); }

    // Each callback appends "name value" to effects, with the value cast to int so bools, enums
    // and seconds all print as numbers; centring alone takes and prints two flags.
    setup::OptionEffects recordingEffects()
    {
        // The returned lambda is generic, so one helper serves bool, int and enum effects; name
        // points at a string literal, which outlives the callback.
        const auto record = [this](const char *name) {
            return [this, name](auto value) { effects << QString("%1 %2").arg(name).arg(int(value)); };
        };
        setup::OptionEffects e;
        e.localTime = record("localTime");
        e.groundTrack = record("groundTrack");
        e.windowSize = record("windowSize");
        e.centring = [this](bool first, bool second) { effects << QString("centring %1 %2").arg(first).arg(second); };
        e.orbitModel = record("orbitModel");
        e.redrawInterval = record("redrawInterval");
        e.autoTxStop = record("autoTxStop");
        e.dtrTogglesAntennas = record("dtrTogglesAntennas");
        return e;
    }
};

} // namespace velkora::testsupport
