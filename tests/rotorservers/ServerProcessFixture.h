#pragma once
// What the process tests of the servers share: the servers' settings folder
// under temporary XDG folders, a folder to start the programs from, and the
// trace file of a simulated device.

#include "ServerProcess.h"
#include "platform/SettingsFile.h"
#include "support/TempXdg.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace velkora::rotorservers::test {

// Polls until done (every 20 ms); false when timeoutMs passed first.
inline bool waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}

class ServerProcessFixture : public ::testing::Test {
protected:
    QString base() const { return xdg.configHome() + "/Velkora/"; }
    QString tracePath() const { return xdg.root() + "/trace.txt"; }

    // A settings file relative to the base folder, its folder made when missing.
    void write(const QString &file, const QStringList &lines)
    {
        QDir().mkpath(QFileInfo(base() + file).path());
        platform::SettingsWriter(base() + file).list(lines).commit();
    }

    // The simulated device's trace so far: per line its blank-separated
    // fields after the time stamp (the kind first).
    std::vector<QStringList> trace() const
    {
        QFile file(tracePath());
        std::vector<QStringList> lines;
        if (!file.open(QIODevice::ReadOnly))
            return lines;
        for (const QString &line : QString::fromLatin1(file.readAll()).split('\n', Qt::SkipEmptyParts)) {
            const QStringList fields = line.split(' ');
            if (fields.size() >= 2)
                lines.push_back(fields.mid(1));
        }
        return lines;
    }

    // Starts and closes the program twice with a stored window place: a
    // start and a stop leave the place as it was.
    void expectStartsAndStopsKeepThePlace(const QString &program, const QString &positionFile)
    {
        write(positionFile, {"100", "120"});
        for (int run = 0; run < 2; ++run) {
            ServerProcess server(program, programs.path());
            ASSERT_TRUE(server.start());
            TrackerStandIn tracker;
            ASSERT_TRUE(tracker.link(program));
            tracker.send("Close");
            ASSERT_TRUE(server.waitForEnd(5000));
            platform::SettingsReader place(base() + positionFile);
            EXPECT_EQ(place.integer(), 100) << "run " << run;
            EXPECT_EQ(place.integer(), 120) << "run " << run;
        }
    }

    int argc = 1;
    char name[18] = "test_rotorservers";
    char *argv[1] = {name};
    QCoreApplication app{argc, argv};
    testsupport::TempXdg xdg;
    QTemporaryDir programs;
};

} // namespace velkora::rotorservers::test
