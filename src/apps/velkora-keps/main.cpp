// velkora-keps: downloads element files into the Kepler/ folder of the
// tracker's settings without a window, for jobs that refresh them unattended
// (a timer before a pass). The same download as the dialog "Download Keps".

#include "catalogue/download/DownloadAddresses.h"
#include "catalogue/download/ElementDownload.h"
#include "platform/CommandLine.h"
#include "platform/QuitSignals.h"
#include "platform/UserFolders.h"
#include "tracker/TrackerFolders.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include <optional>
#include <variant>

using namespace velkora;

namespace {

// This usage text goes to CommandLine, which handles --help and usage errors.
const char kUsage[] =
    "usage: velkora-keps --list\n"
    "       velkora-keps [--timeout SECONDS] ADDRESS...\n"
    "       velkora-keps [--timeout SECONDS] --all\n"
    "       velkora-keps --help | --version\n"
    "\n"
    "--list prints the addresses of Celestrak.SQF; --all downloads each of them.\n"
    "Files are stored in the Kepler/ folder of the tracker's settings; one line\n"
    "per address tells how its download ended (a failed one on standard error).\n"
    "--timeout (default 30) is how long a transfer may receive nothing before it\n"
    "fails.\n"
    "Exit code 0 when every download succeeded, 1 when one failed or Celestrak.SQF\n"
    "cannot be read, 2 for a wrong command line.\n";

// addresses holds the positional arguments. Exactly one mode applies: list, all, or the addresses
// given.
struct Command {
    bool list = false;
    bool all = false;
    int timeoutSeconds = catalogue::ElementDownload::kDefaultTimeoutSeconds;
    QStringList addresses;
};

// The command, or the reason the command line is wrong.
std::variant<Command, QString> parse(const QCommandLineParser &parser, const QCommandLineOption &list,
                                     const QCommandLineOption &all, const QCommandLineOption &timeout)
{
    Command command;
    command.list = parser.isSet(list);
    command.all = parser.isSet(all);
    command.addresses = parser.positionalArguments();
    // The timeout value is checked before the combination with --list. "--list --timeout 0"
    // therefore reports the bad number rather than the conflict.
    if (parser.isSet(timeout)) {
        bool ok = false;
        command.timeoutSeconds = parser.value(timeout).toInt(&ok);
        if (!ok || command.timeoutSeconds < 1)
            return QString("--timeout wants a whole number of seconds from 1, not \"%1\"").arg(parser.value(timeout));
        if (command.list)
            return QString("--list takes no --timeout");
    }
    // Every valid combination is one of these: --list alone, --all with optional --timeout, or at
    // least one address.
    if (command.list && command.all)
        return QString("--list and --all exclude each other");
    if ((command.list || command.all) && !command.addresses.isEmpty())
        return QString("--%1 takes no address").arg(command.list ? "list" : "all");
    if (!command.list && !command.all && command.addresses.isEmpty())
        return QString("no address given");
    return command;
}

// Downloads the addresses one after the other; the exit code.
int downloadAll(QCoreApplication &app, const QString &settingsRoot, const Command &command, QStringList addresses)
{
    // addresses is a copy that next() uses up from the front, one entry per finished download.
    catalogue::ElementDownload download(settingsRoot);
    download.setTimeoutSeconds(command.timeoutSeconds);
    QTextStream out(stdout);
    QTextStream err(stderr);
    int exitCode = platform::kExitSuccess;
    // current holds the address in flight, so the finished handler can name it in its report line.
    QString current;
    // When the list runs out, the loop ends with exit code kExitFailure if any single download
    // failed, and kExitSuccess otherwise.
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
                         const bool stored = result.outcome == catalogue::DownloadResult::Outcome::Stored;
                         QTextStream &report = stored ? out : err;
                         // A message spanning several lines is joined with " - ", which keeps each
                         // address to exactly one output line.
                         report << current << ": " << QString(result.message()).replace('\n', " - ") << '\n';
                         report.flush();
                         // A failure only marks the exit code. The remaining addresses are still
                         // downloaded.
                         if (!stored)
                             exitCode = platform::kExitFailure;
                         // Not from inside the finished transfer's own signal.
                         QMetaObject::invokeMethod(&app, next, Qt::QueuedConnection);
                     });
    // The first download is queued, so it starts inside app.exec() and not before the event loop
    // runs.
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
    platform::CommandLine commandLine("velkora-keps", kUsage);
    QCommandLineParser &parser = commandLine.parser();
    const QCommandLineOption list("list"), all("all"), timeout("timeout", "seconds", "SECONDS");
    parser.addOptions({list, all, timeout});
    if (const std::optional<int> ended = commandLine.parse(app.arguments()))
        return *ended;
    const std::variant<Command, QString> parsed = parse(parser, list, all, timeout);
    if (const QString *wrong = std::get_if<QString>(&parsed))
        return commandLine.refuse(*wrong);
    const Command &command = std::get<Command>(parsed);
    // The tracker's folder rules: the same settings root it would use.
    const QString settingsRoot =
        tracker::TrackerFolders::resolve(platform::programFolder(), platform::deliveredDataFolder() + "/settings/Velkora")
            .settingsRoot;
    QStringList listed;
    // Celestrak.SQF is read only for --list and --all. A non-empty problem string means reading
    // failed.
    if (command.list || command.all) {
        QString problem;
        listed = catalogue::readDownloadAddresses(settingsRoot, &problem);
        if (!problem.isEmpty())
            return commandLine.fail(problem);
    }
    if (command.list) {
        QTextStream out(stdout);
        for (const QString &address : listed)
            out << address << '\n';
        return platform::kExitSuccess;
    }
    const QStringList addresses = command.all ? listed : command.addresses;
    // --all with an address file that lists nothing fails here instead of exiting successfully
    // with no work.
    if (addresses.isEmpty())
        return commandLine.fail(QString(catalogue::kAddressFile) + " lists no address");
    return downloadAll(app, settingsRoot, command, addresses);
}
