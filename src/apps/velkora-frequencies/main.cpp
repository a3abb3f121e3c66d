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
#include "platform/ProgramVersion.h"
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

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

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

struct Command {
    QString source;
    bool dryRun = false;
    int timeoutSeconds = frequencydata::TransmitterFetch::kDefaultTimeoutSeconds;
    bool help = false;
    bool version = false;
};

std::optional<Command> parse(const QStringList &args)
{
    Command command;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        if (arg == "--help" || arg == "-h")
            command.help = true;
        else if (arg == "--version")
            command.version = true;
        else if (arg == "--dry-run")
            command.dryRun = true;
        else if (arg == "--from" && i + 1 < args.size() && command.source.isEmpty())
            command.source = args[++i];
        else if (arg == "--timeout" && i + 1 < args.size()) {
            bool ok = false;
            command.timeoutSeconds = args[++i].toInt(&ok);
            if (!ok || command.timeoutSeconds < 1)
                return std::nullopt;
        } else
            return std::nullopt;
    }
    return command;
}

void tell(const QString &text)
{
    QTextStream(stderr) << "velkora-frequencies: " << text << '\n';
}

// The satellites of the group the tracker starts with, named as it names them.
std::optional<frequencydata::ImportCatalogue> currentCatalogue(const tracker::TrackerFolders &folders)
{
    catalogue::CatalogueFolders catalogueFolders;
    catalogueFolders.dataFolder = folders.dataFolder;
    catalogueFolders.settingsRoot = folders.settingsRoot;
    catalogueFolders.configurationIndex = folders.configuration.index;
    QString source;
    try {
        const QStringList groups = catalogue::readGroupNames(catalogueFolders);
        source = groups.isEmpty() ? QString() : catalogue::resolveSource(catalogueFolders, 0);
    } catch (const platform::SettingsError &error) {
        tell(QString("the groups cannot be read: %1").arg(error.what()));
        return std::nullopt;
    }
    if (source.isEmpty() || !QFileInfo(source).isFile()) {
        tell("the current group has no element file; choose one in the tracker first.");
        return std::nullopt;
    }
    orbit::ElementReadOptions options;
    catalogue::SatelliteNameOptions names;
    std::vector<catalogue::AmsatName> amsatNames;
    try {
        names = catalogue::readSatelliteNameOptions(folders.dataFile("SatNameOpt.SQF"));
        amsatNames = catalogue::readAmsatNames(folders.rootFile("AmsatNames.txt"));
    } catch (const platform::SettingsError &) {
        // Without them the satellites keep the names of the element file.
    }
    options.naming = catalogue::SatelliteNaming(names, amsatNames);
    orbit::ElementTable elements;
    orbit::readElementFile(QFile::encodeName(source).toStdString(), elements, options);
    if (elements.empty()) {
        tell(QString("%1 holds no element sets.").arg(source));
        return std::nullopt;
    }
    return frequencydata::ImportCatalogue::from(elements);
}

int runImport(QCoreApplication &app, const Command &command, const tracker::TrackerFolders &folders,
           const frequencydata::ImportCatalogue &catalogue)
{
    const QString source = command.source.isEmpty() ? frequencydata::readSourceAddress(folders.settingsRoot)
                                                    : command.source;
    frequencydata::TransmitterFetch fetch;
    fetch.setTimeoutSeconds(command.timeoutSeconds);
    const bool terminal = isatty(STDERR_FILENO);
    QObject::connect(&fetch, &frequencydata::TransmitterFetch::progress, &app, [terminal](qint64 received, qint64) {
        if (terminal)
            QTextStream(stderr) << "\rreceived " << received << " bytes" << Qt::flush;
    });
    QObject::connect(&fetch, &frequencydata::TransmitterFetch::finished, &app,
                     [&](const frequencydata::FetchResult &result) {
                         if (terminal)
                             QTextStream(stderr) << '\r';
                         if (!result.error.isEmpty()) {
                             tell(QString("%1: %2; Doppler.SQF was not changed.").arg(source, result.error));
                             app.exit(kExitFailure);
                             return;
                         }
                         const frequencydata::ImportPlan plan =
                             frequencydata::planImport(folders.dataFolder, result.body, catalogue);
                         if (!plan.ok()) {
                             tell(plan.error);
                             app.exit(kExitFailure);
                             return;
                         }
                         QTextStream(stdout) << plan.preview() << '\n';
                         if (command.dryRun) {
                             app.exit(0);
                             return;
                         }
                         const frequencydata::ImportOutcome outcome = frequencydata::writeImport(plan);
                         tell(outcome.message);
                         app.exit(outcome.written || !plan.merged.changes() ? 0 : kExitFailure);
                     });
    fetch.start(source);
    return app.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // A stop request abandons the fetch; Doppler.SQF is only ever replaced whole.
    platform::QuitSignals quitSignals([&app](int signal) { app.exit(128 + signal); });
    const std::optional<Command> command = parse(app.arguments().mid(1));
    if (!command) {
        QTextStream(stderr) << kUsage;
        return kExitUsage;
    }
    if (command->help) {
        QTextStream(stdout) << kUsage;
        return 0;
    }
    if (command->version) {
        QTextStream(stdout) << "velkora-frequencies " << platform::programVersion() << '\n';
        return 0;
    }
    const tracker::TrackerFolders folders = tracker::TrackerFolders::resolve(
        platform::programFolder(), platform::deliveredDataFolder() + "/settings/Velkora");
    const std::optional<frequencydata::ImportCatalogue> catalogue = currentCatalogue(folders);
    if (!catalogue)
        return kExitFailure;
    return runImport(app, *command, folders, *catalogue);
}
