#pragma once
// The tracker program with radio 1 behind rigctld, CAT on at start. The main
// satellite's first frequency entry is a linear transponder (USB down, LSB up),
// so the dial read-back runs.

#include "HamlibDaemon.h"

#include "platform/SettingsFile.h"
#include "platform/UserFolders.h"
#include "support/DialogRecorder.h"
#include "support/FakeClock.h"
#include "support/RecordingView.h"
#include "support/SettingsEditing.h"
#include "support/TempXdg.h"
#include "support/WithApplication.h"
#include "trackerapp/TrackerApp.h"

#include <gtest/gtest.h>

namespace velkora::hamlibtest {

inline constexpr const char *kLinearEntry = "ISS (ZARYA),145950.000,435100.000,USB,LSB,REV,0,0";

class TrackerWithRig : public testsupport::WithApplication<> {
protected:
    testsupport::TempXdg xdg;
    HamlibDaemon rig{"rigctld"};
    testsupport::DialogRecorder dialogs;
    testsupport::FakeClock clock;
    testsupport::RecordingView view;
    trackerapp::TrackerApp tracker{dialogs, clock, "VelkoraHamlibTest"};

    // The address the tracker is given; the daemon's unless a test says otherwise.
    virtual QString rigAddress() { return rig.address(); }
    virtual bool daemonAtStart() { return true; }
    // PTT through the radio's own command.
    virtual QStringList rigArguments() { return {"-P", "RIG"}; }
    virtual bool catOnAtStart() { return true; }

    void SetUp() override
    {
        if (daemonAtStart()) {
            ASSERT_TRUE(rig.start(rigArguments())) << rig.error().toStdString();
        }
        const QString root = xdg.configHome() + "/Velkora/";
        ASSERT_TRUE(platform::copyTree(VELKORA_SOURCE_DIR "/data/settings/Velkora", root));
        platform::SettingsWriter(root + "TRX.SQF").text("Hamlib").commit();
        platform::SettingsWriter(root + "HamlibRig.SQF").text(rigAddress()).commit();
        // The dummy radio takes up to about 50 ms for a command.
        testsupport::setLine(root + "SatIni.SQF", 6, "150"); // CAT delay
        testsupport::setLine(root + "SatStart.SQF", 2, catOnAtStart() ? "+" : "-");
        adjustSettings(root);
        testsupport::setLine(root + "Doppler.SQF", 4, kLinearEntry);
        ASSERT_TRUE(tracker.beforeWindow(xdg.root(), VELKORA_SOURCE_DIR "/data/settings/Velkora", xdg.root(), 2026));
        ASSERT_TRUE(tracker.createWindow(96));
        ASSERT_TRUE(tracker.showWindow());
    }

    virtual void adjustSettings(const QString &) {}

    // Ticks with the event loop run in between, as in the program.
    void ticks(int count)
    {
        for (int i = 0; i < count; ++i) {
            clock.advanceSeconds(1);
            tracker.tick(view);
            runEventsUntil([] { return false; }, 50);
        }
    }

    // The daemon's tries again come every few seconds; a few of them are waited for.
    bool rejoined()
    {
        return runEventsUntil([this] { return !dialogs.texts().filter("answers again").isEmpty(); }, 15000);
    }

    double rigKHz(const QString &command) { return rig.query(command).value(0).toDouble() / 1000; }
};

} // namespace velkora::hamlibtest
