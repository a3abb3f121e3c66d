// velkora-frequencies: brings the SatNOGS transmitter list into Doppler.SQF
// without a window, for scripts and timer jobs. The same import as the
// tracker's "Update frequency data": the operator's lines are never changed.

#include "catalogue/CatalogueFolders.h"
#include "catalogue/GroupList.h"
#include "catalogue/SatelliteNaming.h"
#include "catalogue/SourceFiles.h"
#include "frequencydata/FrequencyImport.h"
#include "frequencydata/TransmitterFetch.h"
#include "frequencydata/TransmitterSource.h"
#include "orbit/ElementFileReader.h"
#include "platform/CommandLine.h"
#include "platform/QuitSignals.h"
#include "platform/SettingsFile.h"
#include "platform/UserFolders.h"
#include "tracker/TrackerFolders.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <optional>
#include <unistd.h>

using namespace velkora;

namespace {

// This usage text goes to CommandLine, which handles --help and usage errors.
const char kUsage[] =
    "usage: velkora-frequencies [--from URL|FILE] [--dry-run] [--timeout SECONDS]\n"
    "       velkora-frequencies --help | --version\n"
    "\n"
    "Adds the transmitters of the SatNOGS list for the satellites of the current\n"
    "group's element file to Doppler.SQF, and updates the lines an earlier import\n"
    "wrote that nobody changed since. The operator's lines are never changed and\n"
    "no line is removed; the previous file is kept as DopplerBackup-<date>.SQF.\n"
    "\n"
    "--from      a web address or a saved JSON file (default: the address in\n"
    "            FrequencySource.SQF, else the SatNOGS database)\n"
    "--dry-run   show what would be added and updated, write nothing\n"
    "--timeout   how long a download may receive nothing (default 30 s)\n"
    "Exit code 0 on success, 1 when the import failed, 2 for a usage error.\n";

// An empty source means the address comes from FrequencySource.SQF through readSourceAddress. The
// timeout defaults to the fetch's own default.
struct Command {
    QString source;
    bool dryRun = false;
    int timeoutSeconds = frequencydata::TransmitterFetch::kDefaultTimeoutSeconds;
};

// The satellites of the group the tracker starts with, named as it names them.
std::optional<frequencydata::ImportCatalogue> currentCatalogue(const tracker::TrackerFolders &folders,
                                                               const platform::CommandLine &commandLine)
{
    // The catalogue's folders are copied from the tracker's resolved folders, so groups are looked
    // up in the same configuration the tracker uses.
    catalogue::CatalogueFolders catalogueFolders;
    catalogueFolders.dataFolder = folders.dataFolder;
    catalogueFolders.settingsRoot = folders.settingsRoot;
    catalogueFolders.configurationIndex = folders.configuration.index;
    QString source;
    try {
        // Only group 0, the first one, is resolved. With no groups at all, source stays empty and
        // fails the check below.
        const QStringList groups = catalogue::readGroupNames(catalogueFolders);
        source = groups.isEmpty() ? QString() : catalogue::resolveSource(catalogueFolders, 0);
    } catch (const platform::SettingsError &error) {
        commandLine.say(QString("the groups cannot be read: %1").arg(error.what()));
        return std::nullopt;
    }
    // The check also refuses a configured path that no longer names an existing regular file.
    if (source.isEmpty() || !QFileInfo(source).isFile()) {
        commandLine.say("the current group has no element file; choose one in the tracker first.");
        return std::nullopt;
    }
    orbit::ElementReadOptions options;
    catalogue::SatelliteNameOptions names;
    std::vector<catalogue::AmsatName> amsatNames;
    // If reading SatNameOpt.SQF succeeds but AmsatNames.txt throws, names keeps what was read and
    // amsatNames stays empty.
    try {
        names = catalogue::readSatelliteNameOptions(folders.dataFile("SatNameOpt.SQF"));
        amsatNames = catalogue::readAmsatNames(folders.rootFile("AmsatNames.txt"));
    } catch (const platform::SettingsError &) {
        // Without them the satellites keep the names of the element file.
    }
    options.naming = catalogue::SatelliteNaming(names, amsatNames);
    orbit::ElementTable elements;
    // encodeName turns the path into the local 8-bit file name form needed by the std::string
    // interface of the reader.
    orbit::readElementFile(QFile::encodeName(source).toStdString(), elements, options);
    // An empty table, for whatever reason it is empty, ends the run as a failure before anything
    // is downloaded.
    if (elements.empty()) {
        commandLine.say(QString("%1 holds no element sets.").arg(source));
        return std::nullopt;
    }
    return frequencydata::ImportCatalogue::from(elements);
}

// Starts the fetch, then runs the event loop. The exit code is whatever the finished handler or a
// quit signal passes to app.exit.
int runImport(QCoreApplication &app, const Command &command, const tracker::TrackerFolders &folders,
              const frequencydata::ImportCatalogue &catalogue, const platform::CommandLine &commandLine)
{
    const QString source = command.source.isEmpty() ? frequencydata::readSourceAddress(folders.settingsRoot)
                                                    : command.source;
    frequencydata::TransmitterFetch fetch;
    fetch.setTimeoutSeconds(command.timeoutSeconds);
    // Progress is drawn only when stderr is a terminal, so redirected logs get no carriage
    // returns.
    const bool terminal = isatty(STDERR_FILENO);
    // Each progress update begins with '\r', so it overwrites the previous one on the same line.
    // The total size is ignored.
    QObject::connect(&fetch, &frequencydata::TransmitterFetch::progress, &app, [terminal](qint64 received, qint64) {
        if (terminal)
            QTextStream(stderr) << "\rreceived " << received << " bytes" << Qt::flush;
    });
    QObject::connect(&fetch, &frequencydata::TransmitterFetch::finished, &app,
                     [&](const frequencydata::FetchResult &result) {
                         // Moves the cursor back to the start of the progress line, so the next
                         // message starts at column 0.
                         if (terminal)
                             QTextStream(stderr) << '\r';
                         // A failed download ends the run before any plan is made, so Doppler.SQF
                         // stays as it was.
                         if (!result.error.isEmpty()) {
                             commandLine.say(QString("%1: %2; Doppler.SQF was not changed.").arg(source, result.error));
                             app.exit(platform::kExitFailure);
                             return;
                         }
                         // The plan merges the downloaded body with the current files in the data
                         // folder against the catalogue's satellites.
                         const frequencydata::ImportPlan plan =
                             frequencydata::planImport(folders.dataFolder, result.body, catalogue);
                         if (!plan.ok()) {
                             commandLine.say(plan.error);
                             app.exit(platform::kExitFailure);
                             return;
                         }
                         // The preview is printed for a dry run and for a real import alike.
                         QTextStream(stdout) << plan.preview() << '\n';
                         if (command.dryRun) {
                             app.exit(0);
                             return;
                         }
                         const frequencydata::ImportOutcome outcome = frequencydata::writeImport(plan);
                         commandLine.say(outcome.message);
                         // Exit 0 when the file was written, or when the merge had no changes and
                         // so nothing needed writing. A plan with changes whose write failed gives
                         // kExitFailure.
                         app.exit(outcome.written || !plan.merged.changes() ? 0 : platform::kExitFailure);
                     });
    // Only starts the transfer. The result arrives through the signals once app.exec() runs.
    fetch.start(source);
    return app.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // A stop request abandons the fetch; Doppler.SQF is only ever replaced whole.
    platform::QuitSignals quitSignals([&app](int signal) { app.exit(128 + signal); });
    platform::CommandLine commandLine("velkora-frequencies", kUsage);
    QCommandLineParser &parser = commandLine.parser();
    const QCommandLineOption from("from", "source", "URL|FILE"), dryRun("dry-run"),
        timeout("timeout", "seconds", "SECONDS");
    parser.addOptions({from, dryRun, timeout});
    if (const std::optional<int> ended = commandLine.parse(app.arguments()))
        return *ended;
    // This tool takes no positional arguments. The first unexpected one is named in the refusal.
    if (!parser.positionalArguments().isEmpty())
        return commandLine.refuse(QString("unexpected argument \"%1\"").arg(parser.positionalArguments().first()));
    Command command;
    command.source = parser.value(from);
    command.dryRun = parser.isSet(dryRun);
    if (parser.isSet(timeout)) {
        bool ok = false;
        // A value such as "0", "-5" or "abc" is refused, because ok is false or the value is below
        // 1.
        command.timeoutSeconds = parser.value(timeout).toInt(&ok);
        if (!ok || command.timeoutSeconds < 1)
            return commandLine.refuse(
                QString("--timeout wants a whole number of seconds from 1, not \"%1\"").arg(parser.value(timeout)));
    }
    // Folders are resolved the same way the tracker resolves them, from the program folder and the
    // delivered data folder.
    const tracker::TrackerFolders folders = tracker::TrackerFolders::resolve(
        platform::programFolder(), platform::deliveredDataFolder() + "/settings/Velkora");
    const std::optional<frequencydata::ImportCatalogue> catalogue = currentCatalogue(folders, commandLine);
    // currentCatalogue has already printed the reason, so only the exit code is left to return.
    if (!catalogue)
        return platform::kExitFailure;
    return runImport(app, command, folders, *catalogue, commandLine);
}
