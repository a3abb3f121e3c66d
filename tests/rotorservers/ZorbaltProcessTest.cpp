// The real zorbalt program over the real DDE layer, with the simulated U3
// chosen in Device.SQF and a trace file: a target with decimal commas is
// reached, and "Close" during motion switches every output off before the
// program ends.

#include "ServerProcess.h"
#include "platform/SettingsFile.h"
#include "support/TempXdg.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace velkora;
using namespace velkora::rotorservers::test;

namespace {

struct TraceLine {
    QString kind; // "put", "get", "rotor", "open"
    QStringList fields;
};

class ZorbaltProcess : public ::testing::Test {
protected:
    ZorbaltProcess()
    {
        write("Flip.SQF", {"-", "-"});
        write("SatIni.SQF", {"520", "JN58SD", "11.58", "48.14", "0", "50", "2", "10", "N"});
        write("Labjack_U3/LabjackBin.SQF", {"62", "2048", "4034", "62", "2048", "4034", "1"});
        // 60 degrees a second, so the test need not wait for a real rotor's pace.
        write("Labjack_U3/Device.SQF", {"sim", tracePath(), "60", "60", "10", "5", "-", "-"});
    }

    QString base() const { return xdg.configHome() + "/Velkora/"; }
    QString tracePath() const { return xdg.root() + "/trace.txt"; }

    void write(const QString &file, const QStringList &lines)
    {
        QDir().mkpath(QFileInfo(base() + file).path());
        platform::SettingsWriter(base() + file).list(lines).commit();
    }

    std::vector<TraceLine> trace() const
    {
        QFile file(tracePath());
        std::vector<TraceLine> lines;
        if (!file.open(QIODevice::ReadOnly))
            return lines;
        for (const QString &line : QString::fromLatin1(file.readAll()).split('\n', Qt::SkipEmptyParts)) {
            QStringList fields = line.split(' ');
            if (fields.size() >= 2)
                lines.push_back({fields[1], fields.mid(2)});
        }
        return lines;
    }

    // The switched outputs ("<channel>=<value>") and the last rotor position.
    QStringList switches() const
    {
        QStringList result;
        for (const TraceLine &l : trace())
            if (l.kind == "put" && l.fields.value(0) == "40")
                result << l.fields[1] + "=" + l.fields[2];
        return result;
    }
    std::pair<double, double> rotor() const
    {
        std::pair<double, double> last{-1, -1};
        for (const TraceLine &l : trace())
            if (l.kind == "rotor")
                last = {l.fields[0].toDouble(), l.fields[1].toDouble()};
        return last;
    }

    static bool waitUntil(const std::function<bool()> &done, int timeoutMs)
    {
        const QDeadlineTimer deadline(timeoutMs);
        while (!done()) {
            if (deadline.hasExpired())
                return false;
            QThread::msleep(20);
        }
        return true;
    }

    int argc = 1;
    char name[18] = "test_rotorservers";
    char *argv[1] = {name};
    QCoreApplication app{argc, argv};
    testsupport::TempXdg xdg;
    QTemporaryDir programs;
};

TEST_F(ZorbaltProcess, ReachesATargetWithDecimalCommasAndStopsEverythingAtClose)
{
    ServerProcess zorbalt("zorbalt", programs.path());
    ASSERT_TRUE(zorbalt.start());
    TrackerStandIn tracker;
    ASSERT_TRUE(tracker.link("zorbalt"));
    tracker.send("030,5 020,0");
    // Both motors run, then both stop: right and up on, then off.
    ASSERT_TRUE(waitUntil([&] { return switches().size() >= 4 + 4 + 2; }, 10000)) << switches().join(" ").toStdString();
    EXPECT_EQ(switches().mid(4), (QStringList{"3=0", "2=1", "1=0", "0=1", "2=0", "0=0"}));
    const auto [azimuth, elevation] = rotor();
    EXPECT_NEAR(azimuth, 30.5, 60 * 0.07 + 0.5); // within one tick's travel past the target
    EXPECT_NEAR(elevation, 20, 60 * 0.07 + 0.5);

    // A far target, then "Close" while the motors run.
    tracker.send("300 080");
    ASSERT_TRUE(waitUntil([&] { return switches().size() >= 14; }, 5000));
    tracker.send("Close");
    ASSERT_TRUE(zorbalt.waitForEnd(5000));
    const QStringList all = switches();
    EXPECT_EQ(all.mid(all.size() - 4), (QStringList{"0=0", "1=0", "2=0", "3=0"}));
    EXPECT_LT(rotor().first, 250) << "the rotor ran on after Close";
    EXPECT_TRUE(QFile::exists(base() + "Labjack_U3/RotServPos.SQF"));
}

TEST_F(ZorbaltProcess, UncalibratedRotorIsReportedNamingTheFileAndNothingMoves)
{
    write("Labjack_U3/LabjackBin.SQF", {"0", "0", "0", "0", "0", "0", "1"});
    ServerProcess zorbalt("zorbalt", programs.path());
    ASSERT_TRUE(zorbalt.start());
    TrackerStandIn tracker;
    ASSERT_TRUE(tracker.link("zorbalt"));
    tracker.send("100 045");
    const QString said = zorbalt.waitForMessage("calibrated");
    EXPECT_TRUE(said.contains(base() + "Labjack_U3/LabjackBin.SQF")) << said.toStdString();
    tracker.send("Close");
    ASSERT_TRUE(zorbalt.waitForEnd(5000));
    for (const QString &s : switches())
        EXPECT_TRUE(s.endsWith("=0")) << s.toStdString();
}

} // namespace
