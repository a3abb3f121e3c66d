// The editions as programs: started on temporary XDG folders, read over DDE
// while they run, quit by the system, and the tracker's files left as they were.

#include "platform/SettingsFile.h"
#include "support/ProgramProcess.h"
#include "support/TempXdg.h"
#include "support/WithApplication.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <map>

using velkora::testsupport::ProgramRun;
using velkora::testsupport::TempXdg;
using velkora::testsupport::runToEnd;

namespace {

QString request(const QString &service, const QString &topic, const QString &item)
{
    return velkora::testsupport::ddeRequest(VELKORA_BIN_DIR "/velkora-dde", service, topic, item);
}

std::map<QString, QByteArray> fingerprints(const QString &folder, const QStringList &files)
{
    std::map<QString, QByteArray> sums;
    for (const QString &name : files) {
        QFile file(folder + name);
        sums[name] = file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5)
                                                    : QByteArray("missing");
    }
    return sums;
}

const QStringList kTrackerFiles{"SatStart.SQF", "SatPos.SQF", "SatFiles.SQF"};

} // namespace

namespace {

struct EditionCase {
    const char *program;
    const char *ownTopic, *ownItem;   // answers while it runs
    const char *otherTopic, *otherItem; // not offered
    const char *positionFile;         // written at the quit
};

// Starts the program on a settings folder the tracker made, reads its data
// server while it runs, ends it with the system's quit request, and returns
// what its own topic said.
void runEdition(const EditionCase &c)
{
    TempXdg xdg;
    const QString settings = xdg.configHome() + "/Velkora/";
    ASSERT_EQ(runToEnd(VELKORA_BIN_DIR "/velkora", {"--screenshot", xdg.root() + "/t.png", "--ticks", "0"}).exitCode, 0);
    const auto before = fingerprints(settings, kTrackerFiles);

    QProcess edition;
    edition.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    edition.start(QString(VELKORA_BIN_DIR "/") + c.program);
    ASSERT_TRUE(edition.waitForStarted());
    QString answer;
    for (int attempt = 0; attempt < 150 && answer.isEmpty() && edition.state() == QProcess::Running; ++attempt) {
        QThread::msleep(200);
        answer = request(c.program, c.ownTopic, c.ownItem);
    }
    EXPECT_TRUE(answer.contains("ISS")) << answer.toStdString();
    EXPECT_EQ(request(c.program, c.otherTopic, c.otherItem), "");
    ::kill(static_cast<pid_t>(edition.processId()), SIGTERM);
    ASSERT_TRUE(edition.waitForFinished(30000));
    EXPECT_EQ(edition.exitStatus(), QProcess::NormalExit);

    EXPECT_EQ(fingerprints(settings, kTrackerFiles), before);
    EXPECT_EQ(velkora::platform::readLines(settings + c.positionFile).size(), 4);
}

using EditionProgram = velkora::testsupport::WithApplication<>;

} // namespace

TEST_F(EditionProgram, IssOffersItsDataTopicOnlyAndLeavesTheTrackersFilesAlone)
{
    runEdition({"velkoraiss", "VelkoraDdeConv", "VelkoraDdeItem", "DdeServConv", "DdeServItem", "SatPosIss.SQF"});
}

TEST_F(EditionProgram, MorvaneOffersItsStatusTopicOnlyAndLeavesTheTrackersFilesAlone)
{
    runEdition({"morvane", "DdeServConv", "DdeServItem", "VelkoraDdeConv", "VelkoraDdeItem", "MorPos.SQF"});
}

TEST_F(EditionProgram, EachEditionTakesAScreenshotForAPersonToLookAt)
{
    for (const char *program : {"velkoraiss", "morvane"}) {
        TempXdg xdg;
        const QString shot = QString(VELKORA_BINARY_DIR "/%1-window.png").arg(program);
        QFile::remove(shot);
        const ProgramRun run = runToEnd(QString(VELKORA_BIN_DIR "/") + program, {"--screenshot", shot, "--ticks", "3"});
        EXPECT_EQ(run.exitCode, 0) << program << run.errors.toStdString();
        const QImage image(shot);
        ASSERT_FALSE(image.isNull()) << program;
        EXPECT_GT(image.width(), 100);
        // The run ends as a closed window does, and each edition stores its place then.
        const QString position =
            xdg.configHome() + "/Velkora/" + (program == QString("morvane") ? "MorPos.SQF" : "SatPosIss.SQF");
        ASSERT_TRUE(QFile::remove(position)) << program;
        ASSERT_EQ(runToEnd(QString(VELKORA_BIN_DIR "/") + program, {"--screenshot", shot, "--ticks", "1"}).exitCode, 0);
        EXPECT_TRUE(QFile::exists(position)) << program;
    }
}
