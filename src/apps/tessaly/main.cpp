// Tessaly: the configuration starter. The tracker starts it when the user
// picks another configuration and then ends; Tessaly waits until the tracker
// has let go of its instance lock and starts it again from its own folder, so
// that the new tracker reads the new configuration and is not a second instance.

#include "platform/InstanceLock.h"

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

// True once the lock is free, false when the wait ran out first.
bool waitForTrackerEnd(int waitSeconds)
{
    const QDeadlineTimer deadline(waitSeconds * 1000);
    while (platform::InstanceLock::isTakenElsewhere(kTrackerLock)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(kCheckIntervalMs);
    }
    return true;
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
    options.process(app);
    bool validWait = false;
    const int waitSeconds = options.value(wait).toInt(&validWait);
    if (!validWait || waitSeconds < 0) {
        std::fprintf(stderr, "Tessaly: --wait needs a number of seconds, not \"%s\"\n",
                     qPrintable(options.value(wait)));
        return 2;
    }

    if (!waitForTrackerEnd(waitSeconds)) {
        std::fprintf(stderr, "Tessaly: Velkora is still running after %d seconds; it was not started again\n",
                     waitSeconds);
        return 1;
    }
    const QString folder = QCoreApplication::applicationDirPath();
    const QString tracker = QDir(folder).filePath(kTrackerProgram);
    if (!QProcess::startDetached(tracker, {}, folder)) {
        std::fprintf(stderr, "Tessaly: could not start %s\n", qPrintable(tracker));
        return 1;
    }
    return 0;
}
