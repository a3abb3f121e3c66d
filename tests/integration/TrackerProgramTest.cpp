// The tracker program itself, started as a process on temporary XDG folders.

#include "support/ProgramProcess.h"
#include "support/TempXdg.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

using velkora::testsupport::ProgramRun;
using velkora::testsupport::TempXdg;
using velkora::testsupport::runToEnd;

namespace {

// Starts the built program with the given arguments and waits for it to end.
ProgramRun runTracker(const QStringList &arguments) { return runToEnd(VELKORA_BIN_DIR "/velkora", arguments); }

} // namespace

TEST(TrackerProgram, FirstStartTakesAScreenshotAndQuitsCleanly)
{
    TempXdg xdg;
    const QString shot = xdg.root() + "/shot.png";
    // Two ticks on a fresh XDG root, so this is also the start that installs the settings.
    const ProgramRun run = runTracker({"--screenshot", shot, "--ticks", "2"});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    QImage image(shot);
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 100);
    EXPECT_TRUE(QFile::exists(xdg.configHome() + "/Velkora/SatIni.SQF"));
    // The window was closed through the shutdown sequence.
    QFile pos(xdg.configHome() + "/Velkora/SatPos.SQF");
    ASSERT_TRUE(pos.open(QIODevice::ReadOnly));
}

TEST(TrackerProgram, BrokenSettingsEndStartupWithTheFileNamed)
{
    TempXdg xdg;
    // With zero ticks, this run only installs the settings.
    ASSERT_EQ(runTracker({"--screenshot", xdg.root() + "/a.png", "--ticks", "0"}).exitCode, 0);
    // Missing delivered files are put back at start; a link to nowhere is left alone.
    QFile::remove(xdg.configHome() + "/Velkora/Flip.SQF");
    // The link's target does not exist, so the name is taken but nothing can be read through it.
    // Start-up leaves the link alone and fails on the file.
    QFile::link(xdg.configHome() + "/Velkora/Flip.gone", xdg.configHome() + "/Velkora/Flip.SQF");
    const ProgramRun run = runTracker({"--screenshot", xdg.root() + "/b.png"});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.errors.contains("Error while loading file Flip.SQF!")) << run.errors.toStdString();
    // The failed start writes no screenshot.
    EXPECT_FALSE(QFile::exists(xdg.root() + "/b.png"));
}

TEST(TrackerProgram, HelpListsTheOptions)
{
    // Standard output is read directly here, with a wait of up to 30 seconds for the program to
    // end.
    QProcess p;
    p.start(VELKORA_BIN_DIR "/velkora", {"--help"});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    EXPECT_TRUE(out.contains("--screenshot")) << out.toStdString();
    EXPECT_TRUE(out.contains("--ticks"));
}
