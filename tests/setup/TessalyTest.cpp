// The configuration starter as a real process: a copy of it sits in a
// temporary program folder beside a fake "velkora" script that notes where it ran.

#include "platform/InstanceLock.h"
#include "support/TempXdg.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <memory>
#include <optional>

#include <gtest/gtest.h>

using namespace velkora;

// Each test has private XDG folders, a program folder inside them holding a fresh copy of the
// built tessaly binary, and the path of the note the fake tracker leaves.
class TessalyTest : public ::testing::Test {
protected:
    testsupport::TempXdg xdg; // the instance locks live in its runtime folder
    // Declared after xdg, so xdg exists before these paths are built from its root.
    QString programFolder = xdg.root() + "/bin";
    QString startedNote = programFolder + "/velkora-started";

    TessalyTest()
    {
        QDir().mkpath(programFolder);
        EXPECT_TRUE(QFile::copy(VELKORA_BIN_DIR "/tessaly", programFolder + "/tessaly"));
    }

    void installFakeTracker()
    {
        QFile script(programFolder + "/velkora");
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The script writes its working folder under a temporary name and then renames it, so a
        // poller never reads a half-written note.
        script.write("#!/bin/sh\npwd > velkora-started.tmp && mv velkora-started.tmp velkora-started\n");
        script.close();
        // The owner's execute bit lets Tessaly run the script.
        script.setPermissions(script.permissions() | QFile::ExeOwner);
    }

    void start(QProcess &tessaly, const QStringList &arguments = {})
    {
        tessaly.setWorkingDirectory(programFolder);
        tessaly.start(programFolder + "/tessaly", arguments);
        // A fatal assertion here ends only this helper; the calling test goes on.
        ASSERT_TRUE(tessaly.waitForStarted());
    }

    static int finish(QProcess &tessaly)
    {
        if (!tessaly.waitForFinished(60000))
            tessaly.kill();
        // -1 stands for an abnormal exit, so it never matches the 0 or 1 that the tests expect.
        return tessaly.exitStatus() == QProcess::NormalExit ? tessaly.exitCode() : -1;
    }

    // The fake tracker runs detached, so its note may come a little after Tessaly ends.
    QString trackerFolder() const
    {
        // Polls every 20 ms for up to 20 s; if the note never appears, an empty string is returned
        // and the folder comparison fails.
        const QDeadlineTimer patience(20000);
        while (!QFile::exists(startedNote) && !patience.hasExpired())
            QThread::msleep(20);
        QFile note(startedNote);
        // Trimmed to drop the newline that pwd writes.
        return note.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(note.readAll()).trimmed() : QString();
    }
};

TEST_F(TessalyTest, StartsTheTrackerFromItsOwnFolderWhenNoTrackerRuns)
{
    installFakeTracker();
    QProcess tessaly;
    start(tessaly);
    EXPECT_EQ(finish(tessaly), 0) << tessaly.readAllStandardError().toStdString();
    // Compared in canonical form, so a symbolic link in the temporary path cannot make the two
    // folders differ.
    EXPECT_EQ(trackerFolder(), QDir(programFolder).canonicalPath());
}

TEST_F(TessalyTest, WaitsUntilTheRunningTrackerHasEnded)
{
    installFakeTracker();
    // Holding the "Velkora" lock plays a running tracker; the unique_ptr lets the test release it
    // partway through.
    auto runningTracker = std::make_unique<platform::InstanceLock>("Velkora");
    ASSERT_TRUE(runningTracker->isHeld());
    QProcess tessaly;
    // With --wait 60, Tessaly waits up to a minute for the lock to be released.
    start(tessaly, {"--wait", "60"});
    QThread::msleep(300); // a few of Tessaly's checks see the lock taken
    EXPECT_FALSE(QFile::exists(startedNote));
    EXPECT_EQ(tessaly.state(), QProcess::Running);
    // Releasing the lock lets Tessaly start the tracker and exit with 0.
    runningTracker.reset();
    EXPECT_EQ(finish(tessaly), 0) << tessaly.readAllStandardError().toStdString();
    EXPECT_EQ(trackerFolder(), QDir(programFolder).canonicalPath());
}

TEST_F(TessalyTest, FailuresAreReportedWithANonZeroExit)
{
    struct Case {
        const char *name;
        bool trackerStillRuns;
        bool trackerInstalled;
        const char *message;
    };
    // With --wait 1, a lock still held after a second or a missing tracker program each ends
    // Tessaly with code 1, a message on standard error and no tracker note.
    const Case cases[] = {
        {"tracker does not end", true, true, "still running after 1 seconds"},
        {"no tracker program", false, false, "could not start"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Removed first, so the second case truly has no tracker.
        QFile::remove(programFolder + "/velkora");
        if (c.trackerInstalled)
            installFakeTracker();
        // The optional keeps the lock within one loop pass, and it is released when the pass ends.
        std::optional<platform::InstanceLock> runningTracker;
        if (c.trackerStillRuns)
            runningTracker.emplace("Velkora");
        QProcess tessaly;
        start(tessaly, {"--wait", "1"});
        EXPECT_EQ(finish(tessaly), 1);
        EXPECT_TRUE(QString::fromLocal8Bit(tessaly.readAllStandardError()).contains(c.message));
        EXPECT_FALSE(QFile::exists(startedNote));
    }
}
