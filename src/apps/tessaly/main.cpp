// Tessaly: the configuration starter. The tracker starts it when the user
// picks another configuration and then ends; Tessaly waits until the tracker
// has let go of its instance lock and starts it again from its own folder, so
// that the new tracker reads the new configuration and is not a second instance.

#include "platform/InstanceLock.h"
#include "platform/ProgramVersion.h"
#include "platform/QuitSignals.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QThread>

#include <cstdio>

using namespace velkora;

namespace {

constexpr int kDefaultWaitSeconds = 15;
constexpr unsigned long kCheckIntervalMs = 100;
const char *const kTrackerLock = "Velkora";
const char *const kTrackerProgram = "velkora";

enum class WaitResult { TrackerEnded, TimedOut, Stopped };

WaitResult waitForTrackerEnd(int waitSeconds, const platform::QuitSignals &quitSignals)
{
    const QDeadlineTimer deadline(waitSeconds * 1000);
    while (platform::InstanceLock::isTakenElsewhere(kTrackerLock)) {
        if (deadline.hasExpired())
            return WaitResult::TimedOut;
        QThread::msleep(kCheckIntervalMs);
        QCoreApplication::processEvents(); // delivers a quit signal
        if (quitSignals.quitting())
            return WaitResult::Stopped;
    }
    return WaitResult::TrackerEnded;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("Tessaly");

    QCommandLineParser options;
    options.setApplicationDescription("Starts Velkora again once the running Velkora has ended.");
    options.addHelpOption();
    const QCommandLineOption wait("wait", "Longest wait for the running Velkora to end (default 15).",
                                  "SECONDS", QString::number(kDefaultWaitSeconds));
    options.addOption(wait);
    const QCommandLineOption version("version", "Show the program's version.");
    options.addOption(version);
    options.process(app);
    if (options.isSet(version)) {
        std::printf("%s", qPrintable(platform::versionLine("tessaly")));
        return 0;
    }
    bool validWait = false;
    const int waitSeconds = options.value(wait).toInt(&validWait);
    if (!validWait || waitSeconds < 0) {
        std::fprintf(stderr, "Tessaly: --wait needs a number of seconds, not \"%s\"\n",
                     qPrintable(options.value(wait)));
        return 2;
    }

    // Stopped while waiting, the starter starts nothing.
    platform::QuitSignals quitSignals([](int) {});
    switch (waitForTrackerEnd(waitSeconds, quitSignals)) {
    case WaitResult::TimedOut:
        std::fprintf(stderr, "Tessaly: Velkora is still running after %d seconds; it was not started again\n",
                     waitSeconds);
        return 1;
    case WaitResult::Stopped:
        std::fprintf(stderr, "Tessaly: stopped; Velkora was not started again\n");
        return 1;
    case WaitResult::TrackerEnded:
        break;
    }
    const QString folder = QCoreApplication::applicationDirPath();
    const QString tracker = QDir(folder).filePath(kTrackerProgram);
    if (!QProcess::startDetached(tracker, {}, folder)) {
        std::fprintf(stderr, "Tessaly: could not start %s\n", qPrintable(tracker));
        return 1;
    }
    return 0;
}
