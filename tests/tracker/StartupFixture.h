#pragma once
// A tracker start-up against temporary XDG folders with the delivered default
// settings, a dialog recorder and recording hooks.

#include "platform/SettingsFile.h"
#include "platform/UserFolders.h"
#include "support/DialogRecorder.h"
#include "support/SettingsEditing.h"
#include "support/TempXdg.h"
#include "tracker/Startup.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace velkora::testsupport {

inline const QString kDefaultSettings = VELKORA_SOURCE_DIR "/data/settings/Velkora";

class StartupFixture : public ::testing::Test {
protected:
    TempXdg xdg;
    DialogRecorder dialogs;
    tracker::TrackerSession session;
    tracker::StartupHooks hooks;
    QStringList calls; // hooks in the order they ran

    StartupFixture()
    {
        hooks.openRadioPorts = [this](tracker::TrackerSession &) { calls << "radio ports"; };
        hooks.startServers = [this](tracker::TrackerSession &) { calls << "servers"; };
        hooks.readElementFile = [this](tracker::TrackerSession &, const QString &file) {
            calls << "elements " + file;
            return 1;
        };
        hooks.buildTrackingList = [this](tracker::TrackerSession &) { calls << "tracking list"; };
        hooks.startTracking = [this](tracker::TrackerSession &) { calls << "tick"; };
    }

    QString roamingRoot() const { return xdg.configHome() + "/Velkora/"; }

    // The delivered settings installed as a first start would, for editing before start-up.
    void installDefaults(const QString &root)
    {
        ASSERT_TRUE(platform::copyTree(kDefaultSettings, root));
    }

    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // Start-up puts missing delivered files back but leaves links alone, so a
    // file that cannot be read is a link to nowhere in its place.
    static void makeUnreadable(const QString &path)
    {
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(QFile::link(path + ".gone", path));
    }

    static void setLine(const QString &path, int line, const QString &value)
    {
        testsupport::setLine(path, line, value);
    }

    // Runs start-up through to the first showing; stops where start-up stops.
    bool start(int dotsPerInch = 96)
    {
        startup = std::make_unique<tracker::Startup>(session, dialogs, hooks);
        return startup->beforeWindow(xdg.root() + "/bin", kDefaultSettings, xdg.root(), 2026) &&
               startup->createWindow(dotsPerInch) && startup->showWindow();
    }

    std::unique_ptr<tracker::Startup> startup;
};

} // namespace velkora::testsupport
