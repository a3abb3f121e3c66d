// --version of the programs: the project's version, answered before any
// window system is asked for, so it works without a display.

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

struct Answer {
    int exitCode = -1;
    QString output;
};

// Run where no display can be reached: a program that made its application
// object first would fail instead of answering.
Answer askWithoutDisplay(const QString &program, const QString &option)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.insert("QT_QPA_PLATFORM", "xcb");
    QProcess p;
    p.setProcessEnvironment(environment);
    p.start(VELKORA_BIN_DIR "/" + program, {option});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return {};
    return {p.exitCode(), QString::fromLocal8Bit(p.readAllStandardOutput())};
}

TEST(ProgramVersion, EveryProgramPrintsTheProjectVersionWithoutADisplay)
{
    for (const char *program : {"velkora", "velkoraiss", "morvane", "trovask", "pelmira", "zorbalt", "quindar", "tessaly"}) {
        SCOPED_TRACE(program);
        const Answer answer = askWithoutDisplay(program, "--version");
        EXPECT_EQ(answer.exitCode, 0);
        EXPECT_EQ(answer.output, QString("%1 %2\n").arg(program, VELKORA_PROJECT_VERSION));
    }
}

TEST(ProgramVersion, HelpOfTheTrackersAndServersNamesTheVersionOption)
{
    for (const char *program : {"velkora", "morvane", "zorbalt", "quindar", "tessaly"}) {
        SCOPED_TRACE(program);
        const Answer answer = askWithoutDisplay(program, "--help");
        EXPECT_EQ(answer.exitCode, 0);
        EXPECT_TRUE(answer.output.contains("--version")) << answer.output.toStdString();
    }
}

} // namespace
