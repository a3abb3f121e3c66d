// The suite installed like a Linux program into a temporary prefix: programs
// in bin/, delivered data in share/velkora/, menu entries with their icons;
// the installed tracker finds its data from where it was installed.

#include "support/TempXdg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// ok is true only when the process finished in time, ended normally and returned 0.
struct CommandResult {
    bool ok = false;
    QString output;
};

CommandResult runCommand(const QString &program, const QStringList &arguments,
                         const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(environment);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    // The limit is 300 s, because each cmake --install call copies a whole installation tree.
    const bool finished = p.waitForFinished(300000);
    return {finished && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0,
            QString::fromLocal8Bit(p.readAll())};
}

QString entryValue(const QString &desktopFile, const QString &key)
{
    QFile file(desktopFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // MultilineOption lets ^ and $ match at each line, so the first "Key=" line gives the rest of
    // that line. A missing key gives an empty string.
    const QRegularExpression line("^" + key + "=(.*)$", QRegularExpression::MultilineOption);
    return line.match(QString::fromUtf8(file.readAll())).captured(1);
}

class Installed : public ::testing::Test {
protected:
    // This runs once for both tests, so the install happens a single time into one shared prefix.
    static void SetUpTestSuite()
    {
        s_prefix = new QTemporaryDir;
        // The list ends with --component, so each call appends only its component name.
        const QStringList install{"--install", VELKORA_BINARY_DIR, "--prefix", s_prefix->path(), "--component"};
        // "Unspecified" is the component CMake gives to install rules that name none.
        const CommandResult copied = runCommand("cmake", install + QStringList{"Unspecified"});
        ASSERT_TRUE(copied.ok) << copied.output.toStdString();
        // The map pictures (240 MB drawn at build time) go in by their own
        // rules, as links to the build tree's files instead of copies.
        QProcessEnvironment links = QProcessEnvironment::systemEnvironment();
        // cmake --install reads this variable from its environment.
        links.insert("CMAKE_INSTALL_MODE", "ABS_SYMLINK");
        const CommandResult maps = runCommand("cmake", install + QStringList{"maps"}, links);
        ASSERT_TRUE(maps.ok) << maps.output.toStdString();
    }
    static void TearDownTestSuite()
    {
        delete s_prefix;
        s_prefix = nullptr;
    }
    // path() is valid only between SetUpTestSuite and TearDownTestSuite, while s_prefix is set.
    static QString path(const QString &relative) { return s_prefix->path() + "/" + relative; }

    static QTemporaryDir *s_prefix;
};

QTemporaryDir *Installed::s_prefix = nullptr;

TEST_F(Installed, ProgramsDataEntriesAndDocumentsAreInTheirPlaces)
{
    // velkora-dde and tessaly are installed as programs, but the list of menu entries below has no
    // entry for them.
    for (const char *program : {"velkora", "velkoraiss", "morvane", "trovask", "pelmira", "zorbalt", "quindar", "tessaly",
                                "velkora-dde"})
        EXPECT_TRUE(QFileInfo(path(QString("bin/") + program)).isExecutable()) << program;
    EXPECT_TRUE(QFile::exists(path("share/velkora/settings/Velkora/SatIni.SQF")));
    for (const char *folder : {"Maps2D", "BM_Maps2D", "Maps3D", "Maps3D_2", "BM_Maps3D", "BM_Maps3D_2"}) {
        const QStringList pictures = QDir(path("share/velkora/") + folder).entryList(QDir::Files);
        EXPECT_FALSE(pictures.isEmpty()) << folder;
        // The installed names must match the build tree's files exactly, and both lists are sorted
        // by name.
        EXPECT_EQ(pictures, QDir(VELKORA_BINARY_DIR "/share/velkora/" + QString(folder)).entryList(QDir::Files));
    }
    EXPECT_TRUE(QFile::exists(path("share/doc/velkora/README.md")));
    // Requiring more than 30000 bytes checks that the full licence text was installed, not an
    // empty or short file.
    EXPECT_TRUE(QFile(path("share/doc/velkora/LICENSE")).size() > 30000);

    const QStringList entries = QDir(path("share/applications")).entryList({"*.desktop"});
    // entryList sorts by name, so the expected list is in alphabetical order.
    EXPECT_EQ(entries, QStringList({"morvane.desktop", "pelmira.desktop", "quindar.desktop", "trovask.desktop",
                                    "velkora.desktop", "velkoraiss.desktop", "zorbalt.desktop"}));
    for (const QString &entry : entries) {
        SCOPED_TRACE(entry.toStdString());
        const QString file = path("share/applications/" + entry);
        // The Exec value is used as a file name under bin, so it must be a bare program name with
        // no path or arguments.
        EXPECT_TRUE(QFileInfo(path("bin/" + entryValue(file, "Exec"))).isExecutable());
        // Each icon must be found as a scalable SVG in the hicolor theme.
        EXPECT_TRUE(QFile::exists(path("share/icons/hicolor/scalable/apps/" + entryValue(file, "Icon") + ".svg")));
        EXPECT_EQ(entryValue(file, "Type"), "Application");
    }
}

TEST_F(Installed, InstalledTrackerStartsOnItsOwnDataOffscreen)
{
    velkora::testsupport::TempXdg xdg;
    const QString shot = xdg.root() + "/installed.png";
    // Started from elsewhere, so nothing can be found relative to the working folder.
    QProcess tracker;
    tracker.setWorkingDirectory(xdg.root());
    tracker.setProcessChannelMode(QProcess::MergedChannels);
    // The test expects this run to leave a readable image at shot.
    tracker.start(path("bin/velkora"), {"--screenshot", shot, "--ticks", "2"});
    ASSERT_TRUE(tracker.waitForFinished(120000));
    const QString output = QString::fromLocal8Bit(tracker.readAll());
    EXPECT_EQ(tracker.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tracker.exitCode(), 0) << output.toStdString();
    // QImage is null when the file is missing or cannot be read.
    EXPECT_FALSE(QImage(shot).isNull());
    // The first start installed the default settings from the installed data.
    EXPECT_TRUE(QFile::exists(xdg.configHome() + "/Velkora/SatIni.SQF"));
}

} // namespace
