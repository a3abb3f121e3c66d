// velkora-keps: downloads element files into the Kepler/ folder of the
// tracker's settings without a window, for jobs that refresh them unattended
// (a timer before a pass). The same download as the dialog "Download Keps".

#include "catalogue/download/DownloadAddresses.h"
#include "catalogue/download/ElementDownload.h"
#include "platform/QuitSignals.h"
#include "platform/UserFolders.h"
#include "tracker/TrackerFolders.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <optional>

using namespace velkora;

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

const char kUsage[] =
    "usage: velkora-keps --list\n"
    "       velkora-keps [--timeout SECONDS] ADDRESS...\n"
    "       velkora-keps [--timeout SECONDS] --all\n"
    "\n"
    "--list prints the addresses of Celestrak.SQF; --all downloads each of them.\n"
    "Files are stored in the Kepler/ folder of the tracker's settings; one line\n"
    "per address tells how its download ended. --timeout (default 30) is how\n"
    "long a transfer may receive nothing before it fails.\n"
    "Exit code 0 when every download succeeded, 1 when one failed.\n";

struct Command {
    bool list = false;
    bool all = false;
    int timeoutSeconds = catalogue::ElementDownload::kDefaultTimeoutSeconds;
    QStringList addresses;
};

std::optional<Command> parse(QStringList args)
{
    Command command;
    const qsizetype timeoutFlag = args.indexOf("--timeout");
    if (timeoutFlag >= 0) {
        bool ok = false;
        command.timeoutSeconds = args.value(timeoutFlag + 1).toInt(&ok);
        if (!ok || command.timeoutSeconds < 1)
            return std::nullopt;
        args.remove(timeoutFlag, 2);
    }
    command.list = args == QStringList{"--list"};
    command.all = args == QStringList{"--all"};
    if (command.list && timeoutFlag >= 0)
        return std::nullopt;
    if (!command.list && !command.all) {
        if (args.isEmpty() || std::any_of(args.begin(), args.end(), [](const QString &a) { return a.startsWith("--"); }))
            return std::nullopt;
        command.addresses = args;
    }
    return command;
}

// Downloads the addresses one after the other; the exit code.
int downloadAll(QCoreApplication &app, const QString &settingsRoot, const Command &command, QStringList addresses)
{
    catalogue::ElementDownload download(settingsRoot);
    download.setTimeoutSeconds(command.timeoutSeconds);
    QTextStream out(stdout);
    int exitCode = 0;
    QString current;
    auto next = [&] {
        if (addresses.isEmpty()) {
            app.exit(exitCode);
            return;
        }
        current = addresses.takeFirst();
        download.start(current);
    };
    QObject::connect(&download, &catalogue::ElementDownload::finished, &app,
                     [&](const catalogue::DownloadResult &result) {
                         out << current << ": " << QString(result.message()).replace('\n', " - ") << '\n';
                         out.flush();
                         if (result.outcome != catalogue::DownloadResult::Outcome::Stored)
                             exitCode = kExitFailure;
                         // Not from inside the finished transfer's own signal.
                         QMetaObject::invokeMethod(&app, next, Qt::QueuedConnection);
                     });
    QMetaObject::invokeMethod(&app, next, Qt::QueuedConnection);
    return app.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // A stop request ends the run between or inside downloads; an unfinished
    // one is abandoned and the element file it would have replaced is kept.
    platform::QuitSignals quitSignals([&app](int signal) { app.exit(128 + signal); });
    const std::optional<Command> command = parse(app.arguments().mid(1));
    if (!command) {
        QTextStream(stderr) << kUsage;
        return kExitUsage;
    }
    // The tracker's folder rules: the same settings root it would use.
    const QString settingsRoot =
        tracker::TrackerFolders::resolve(platform::programFolder(), platform::deliveredDataFolder() + "/settings/Velkora")
            .settingsRoot;
    const QStringList listed = catalogue::readDownloadAddresses(settingsRoot);
    if (command->list) {
        QTextStream out(stdout);
        for (const QString &address : listed)
            out << address << '\n';
        return 0;
    }
    const QStringList addresses = command->all ? listed : command->addresses;
    if (addresses.isEmpty()) {
        QTextStream(stderr) << "velkora-keps: " << catalogue::kAddressFile << " lists no address\n";
        return kExitFailure;
    }
    return downloadAll(app, settingsRoot, *command, addresses);
}
