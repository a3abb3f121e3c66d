// Start-up faults through the tracker program: a first start that was cut
// short, delivered files that went missing, a settings root that cannot be
// written, an instance-lock folder planted by someone else.

#include "support/ProgramProcess.h"
#include "support/SettingsEditing.h"
#include "support/TempXdg.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using velkora::testsupport::ProgramRun;
using velkora::testsupport::TempXdg;
using velkora::testsupport::runToEnd;

namespace {

// The tree of delivered settings; installed trees are compared against it file by file.
const QString kDefaults = VELKORA_SOURCE_DIR "/data/settings/Velkora";

// Each run does one tick. The tests treat a missing screenshot as a sign that start-up ended
// before the window.
ProgramRun runTracker(const QString &screenshot)
{
    return runToEnd(VELKORA_BIN_DIR "/velkora", {"--screenshot", screenshot, "--ticks", "1"});
}

// Lists regular and hidden files at every depth as paths relative to folder. The list is sorted so
// that two trees compare equal whatever order the iterator yields them in; empty folders leave no
// trace.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

// A file that cannot be opened reads as empty, so a missing file and an empty one compare equal.
QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(StartupFaults, InterruptedFirstStartIsCompletedOnTheNextStart)
{
    TempXdg xdg;
    // What a first start killed during its copy leaves: a partly filled
    // temporary folder beside the settings folder, and no settings folder.
    const QString partial = xdg.configHome() + "/Velkora.install-Ab12Cd";
    ASSERT_TRUE(QDir().mkpath(partial));
    ASSERT_TRUE(QFile::copy(kDefaults + "/AmsatNames.txt", partial + "/AmsatNames.txt"));

    const ProgramRun run = runTracker(xdg.root() + "/shot.png");
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // The whole tree must match the defaults, so the single file in the partial folder was not
    // taken as an install.
    EXPECT_EQ(filesBelow(xdg.configHome() + "/Velkora"), filesBelow(kDefaults));
    // With no restore message, the start counts as a first install and not as a repair.
    EXPECT_FALSE(run.errors.contains("restored")) << run.errors.toStdString();
    EXPECT_FALSE(QFileInfo::exists(partial)); // the leftover went
}

TEST(StartupFaults, OnlyLeftoversOfInterruptedInstallsAreRemoved)
{
    TempXdg xdg;
    const QString config = xdg.configHome() + "/";
    const QString elsewhere = xdg.root() + "/elsewhere";
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    ASSERT_TRUE(QFile(elsewhere + "/mine.txt").open(QIODevice::WriteOnly));
    // Of these, only Velkora.install-Ab12Cd should go at the first run. The others have a five- or
    // seven-character suffix, a dot in the suffix, another base name or kind, or, for Live01, a
    // lock held below.
    for (const char *name : {"Velkora.install-Ab12Cd", "Velkora.install-Ab12C", "Velkora.install-Ab12Cd7",
                             "Velkora.install-Ab.2Cd", "Velkora.backup-Ab12Cd", "Other.install-Ab12Cd",
                             "Velkora.install-Live01"})
        ASSERT_TRUE(QDir().mkpath(config + name + "/Kepler")) << name;
    // A link with a matching name stays, and the file behind it must survive, so removal does not
    // follow links.
    ASSERT_TRUE(QFile::link(elsewhere, config + "Velkora.install-Link01"));
    // An install still running in another process holds its folder locked.
    const int live = ::open(QFile::encodeName(config + "Velkora.install-Live01").constData(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(live, 0);
    ASSERT_EQ(::flock(live, LOCK_EX), 0);

    const ProgramRun first = runTracker(xdg.root() + "/a.png");
    EXPECT_EQ(first.exitCode, 0) << first.errors.toStdString();
    QStringList kept = QDir(config).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    kept.sort();
    EXPECT_EQ(kept, QStringList({"Other.install-Ab12Cd", "Velkora", "Velkora.backup-Ab12Cd",
                                 "Velkora.install-Ab.2Cd", "Velkora.install-Ab12C", "Velkora.install-Ab12Cd7",
                                 "Velkora.install-Link01", "Velkora.install-Live01"}));
    EXPECT_TRUE(QFile::exists(elsewhere + "/mine.txt"));

    // Once that install's process is gone, a later start (settings in place)
    // takes its folder away too.
    ::close(live);
    // The settings folder exists by now, so this checks that the clean-up also runs on a start
    // that installs nothing.
    const ProgramRun later = runTracker(xdg.root() + "/b.png");
    EXPECT_EQ(later.exitCode, 0) << later.errors.toStdString();
    EXPECT_FALSE(QFileInfo::exists(config + "Velkora.install-Live01"));
    EXPECT_TRUE(QFileInfo(config + "Velkora.install-Link01").isSymLink());
    EXPECT_EQ(filesBelow(config + "Velkora"), filesBelow(kDefaults));
}

TEST(StartupFaults, MissingDeliveredFilesAreRestoredOnceAndOthersKept)
{
    TempXdg xdg;
    ASSERT_EQ(runTracker(xdg.root() + "/a.png").exitCode, 0);
    const QString root = xdg.configHome() + "/Velkora/";
    // Four delivered files, two of them in subfolders, are deleted so that the next start must
    // restore them.
    for (const char *file : {"DivOptions.SQF", "Flip.SQF", "CfgII/SatIni.SQF", "Kepler/amateur.txt"})
        ASSERT_TRUE(QFile::remove(root + file)) << file;
    // A file the user changed stays as it is.
    QFile station(root + "SatIni.SQF");
    QByteArray changed = contentOf(root + "SatIni.SQF");
    // Every "JN" becomes "IO", and the run must keep these bytes rather than the defaults.
    changed.replace("JN", "IO");
    ASSERT_TRUE(station.open(QIODevice::WriteOnly | QIODevice::Truncate));
    station.write(changed);
    station.close();

    const ProgramRun repaired = runTracker(xdg.root() + "/b.png");
    EXPECT_EQ(repaired.exitCode, 0) << repaired.errors.toStdString();
    // All restored files go into one message, which names each of them, as the loop below checks.
    EXPECT_EQ(repaired.errors.count("have been restored from the defaults"), 1) << repaired.errors.toStdString();
    for (const char *file : {"DivOptions.SQF", "Flip.SQF", "CfgII/SatIni.SQF", "Kepler/amateur.txt"}) {
        EXPECT_TRUE(repaired.errors.contains(file)) << file;
        EXPECT_EQ(contentOf(root + file), contentOf(kDefaults + "/" + file)) << file;
    }
    EXPECT_EQ(contentOf(root + "SatIni.SQF"), changed);

    // A third start finds nothing missing and reports no restore.
    const ProgramRun again = runTracker(xdg.root() + "/c.png");
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_FALSE(again.errors.contains("restored")) << again.errors.toStdString();
}

TEST(StartupFaults, UnwritableSettingsRootSaysTheDefaultsCouldNotBeInstalled)
{
    TempXdg xdg;
    // As root no folder is read-only; a file in the way serves the same purpose.
    QString blocked = xdg.root() + "/readonly";
    // When the effective user is root, a plain file at blocked with config beneath it makes the
    // settings path impossible to create.
    if (geteuid() == 0) {
        QFile file(blocked);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        blocked += "/config";
    } else {
        ASSERT_TRUE(QDir().mkpath(blocked));
        QFile::setPermissions(blocked, QFile::ReadOwner | QFile::ExeOwner);
    }
    // The program's settings root follows from this variable, so the message below names blocked
    // plus /Velkora/.
    qputenv("XDG_CONFIG_HOME", blocked.toLocal8Bit());

    const ProgramRun run = runTracker(xdg.root() + "/shot.png");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains("The default settings could not be installed into " + blocked + "/Velkora/"))
        << run.errors.toStdString();
    // Nothing was installed, so no list of single files appears.
    EXPECT_FALSE(run.errors.contains("DivOptions.SQF")) << run.errors.toStdString();
    // No screenshot means start-up ended before the window.
    EXPECT_FALSE(QFile::exists(xdg.root() + "/shot.png"));
    // Gives back write permission so the folder can be removed afterwards.
    QFile::setPermissions(blocked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(StartupFaults, PlantedLockFolderIsNamedInsteadOfAskingForASecondInstance)
{
    TempXdg xdg;
    // The first run installs the settings that are edited next.
    ASSERT_EQ(runTracker(xdg.root() + "/a.png").exitCode, 0);
    // DivOptions.SQF line 1 "-": the instance checks run.
    const QString options = xdg.configHome() + "/Velkora/DivOptions.SQF";
    QByteArray lines = contentOf(options);
    // Only the first byte changes; the rest of the file stays as it was.
    lines[0] = '-';
    QFile file(options);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(lines);
    file.close();
    // Another user's symlink where the lock folder belongs.
    ASSERT_TRUE(QDir(xdg.runtimeDir() + "/velkora-locks").removeRecursively());
    ASSERT_TRUE(QDir().mkpath(xdg.root() + "/elsewhere"));
    // A symbolic link to another folder takes the lock folder's place.
    ASSERT_TRUE(QFile::link(xdg.root() + "/elsewhere", xdg.runtimeDir() + "/velkora-locks"));

    const ProgramRun run = runTracker(xdg.root() + "/b.png");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains("its instance lock cannot be used")) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(xdg.runtimeDir() + "/velkora-locks is not a folder")) << run.errors.toStdString();
    // The run stops with the path named and does not take the link for a running instance.
    EXPECT_FALSE(run.errors.contains("second instance")) << run.errors.toStdString();
}

TEST(StartupFaults, UnsafeGroupNameInSatFilesIsRefusedWithFileAndLine)
{
    TempXdg xdg;
    ASSERT_EQ(runTracker(xdg.root() + "/a.png").exitCode, 0);
    QFile groups(xdg.configHome() + "/Velkora/SatFiles.SQF");
    ASSERT_TRUE(groups.open(QIODevice::WriteOnly | QIODevice::Truncate));
    groups.write("../../../../etc/passwd\r\nStandard\r\n");
    groups.close();

    const ProgramRun run = runTracker(xdg.root() + "/b.png");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains("Error while loading file SatFiles.SQF!")) << run.errors.toStdString();
    // The refusal quotes the name together with its line number.
    EXPECT_TRUE(run.errors.contains("line 1: \"../../../../etc/passwd\" is not a valid group name"))
        << run.errors.toStdString();
}

// Start-up messages name the file, the line and what is wrong, and lead
// nowhere that does not exist.
TEST(StartupFaults, DamagedSettingsAreNamedWithFileAndLine)
{
    TempXdg xdg;
    ASSERT_EQ(runTracker(xdg.root() + "/a.png").exitCode, 0);
    const QString root = xdg.configHome() + "/Velkora/";

    velkora::testsupport::setLine(root + "SatStart.SQF", 9, "often");
    ProgramRun run = runTracker(xdg.root() + "/b.png");
    EXPECT_EQ(run.exitCode, 1);
    // The message gives the short name, then the full path, then the line, each on its own line.
    EXPECT_TRUE(run.errors.startsWith("Error while loading file SatStart.SQF\n" + root + "SatStart.SQF\nline 9: "))
        << run.errors.toStdString();
    EXPECT_FALSE(run.errors.contains("FAQ")) << run.errors.toStdString();
    // Putting 5 back lets the next run get past this file.
    velkora::testsupport::setLine(root + "SatStart.SQF", 9, "5");

    // Two faults that do not stop start-up follow: a configuration folder that is not one of the
    // four, and a rotor address without HOST:PORT. Rotor control and the server are switched on so
    // that the address is read.
    velkora::testsupport::setLine(root + "Config.SQF", 1, "/Velkora/CfgV/");
    velkora::testsupport::setLine(root + "RotorServer.SQF", 1, "hamlib://localhost");
    velkora::testsupport::setLine(root + "SatStart.SQF", 1, "+"); // rotor control on at start
    velkora::testsupport::setLine(root + "SatStart.SQF", 4, "+"); // rotor-server use
    run = runTracker(xdg.root() + "/c.png");
    EXPECT_EQ(run.exitCode, 0);
    // Each message appears once, and the unknown folder falls back to configuration I.
    EXPECT_EQ(run.errors.count(root + "Config.SQF, line 1: \"/Velkora/CfgV/\" is none of the configuration folders "
                                      "/Velkora/, /Velkora/CfgII/, /Velkora/CfgIII/, /Velkora/CfgIV/; "
                                      "configuration I is used."),
              1)
        << run.errors.toStdString();
    EXPECT_EQ(run.errors.count("The rotor address \"hamlib://localhost\" in RotorServer.SQF needs HOST:PORT"), 1)
        << run.errors.toStdString();
    // No message points at a path that is missing.
    EXPECT_FALSE(run.errors.contains("not found")) << run.errors.toStdString();
}
