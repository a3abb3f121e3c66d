// The tracker program itself with its speech layer: started as a process on
// temporary user folders, with an engine that cannot start and with WAV output.

#include "SpeechTestSupport.h"

#include "support/TempXdg.h"

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

using velkora::testsupport::TempXdg;

namespace {

struct ProgramRun {
    int exitCode = -1;
    QString errors;
};

ProgramRun runTracker(const QString &screenshot, const QProcessEnvironment &extra)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert(extra);
    p.setProcessEnvironment(env);
    p.start(VELKORA_BIN_DIR "/velkora", {"--screenshot", screenshot, "--ticks", "4"});
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAllStandardError())};
}

} // namespace

TEST(TrackerProgramSpeech, WithAnEngineThatCannotStartTheTrackerTicksOnAndQuitsCleanly)
{
    TempXdg xdg;
    QTemporaryDir emptyData;
    QProcessEnvironment env;
    env.insert("ESPEAK_DATA_PATH", emptyData.path());
    const QString shot = xdg.root() + "/shot.png";
    const ProgramRun run = runTracker(shot, env);
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_FALSE(QImage(shot).isNull());
    EXPECT_FALSE(run.errors.contains("Talk.SQF")) << run.errors.toStdString();
}

TEST(TrackerProgramSpeech, WithWavOutputTheTrackerStartsItsSpeechAndQuitsCleanly)
{
    TempXdg xdg;
    QTemporaryDir wavFolder;
    QProcessEnvironment env;
    env.insert("VELKORA_SPEECH_WAV", wavFolder.path() + "/speech");
    const QString shot = xdg.root() + "/shot.png";
    const ProgramRun run = runTracker(shot, env);
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    EXPECT_FALSE(QImage(shot).isNull());
    // The layer made its folder at start; nothing rose in four ticks, or it was spoken whole.
    EXPECT_TRUE(QDir(wavFolder.path() + "/speech").exists());
    const QStringList spoken = velkora::speechtest::spokenTexts(wavFolder.path() + "/speech");
    for (const QString &text : spoken)
        EXPECT_TRUE(text.startsWith("Satellite ") && text.endsWith(" rising!")) << text.toStdString();
}

// Without a display and without a sound card the tracker starts, ticks and
// quits without a line on standard error: the sound output is not opened
// before something is to be said.
TEST(TrackerProgramSpeech, AHeadlessStartPrintsNothing)
{
    TempXdg xdg;
    const ProgramRun run = runTracker(xdg.root() + "/shot.png", {});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.errors, "");
}
