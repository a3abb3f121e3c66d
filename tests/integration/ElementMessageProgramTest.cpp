// The tracker program on a group whose element file is an element message in
// CSV: satellites numbered beyond what five columns hold are tracked and
// published like any other.

#include "support/ProgramProcess.h"
#include "support/TempXdg.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

using velkora::testsupport::TempXdg;
using velkora::testsupport::runToEnd;

namespace {

// Two satellites on fresh orbits, numbered 100,001 (Alpha-5 "A0001") and 1,234,567 (no two-line form).
const char *const kCsv =
    "OBJECT_NAME,OBJECT_ID,EPOCH,MEAN_MOTION,ECCENTRICITY,INCLINATION,RA_OF_ASC_NODE,ARG_OF_PERICENTER,"
    "MEAN_ANOMALY,EPHEMERIS_TYPE,CLASSIFICATION_TYPE,NORAD_CAT_ID,ELEMENT_SET_NO,REV_AT_EPOCH,BSTAR,"
    "MEAN_MOTION_DOT,MEAN_MOTION_DDOT\r\n"
    "NEW ONE,2026-140A,2026-12-10T06:00:00.000000,15.21,.0011,97.45,52.1,88.3,272.0,0,U,100001,999,3101,"
    ".00021,.00001,0\r\n"
    "\"BIG, ONE\",2026-201C,2026-12-11T18:30:00.500000,14.98,.0007,53.05,301.2,120.9,239.3,0,U,1234567,999,"
    "1502,.00011,.000005,0\r\n";

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QString dataLine()
{
    return velkora::testsupport::ddeRequest(VELKORA_BIN_DIR "/velkora-dde", "velkora", "VelkoraDdeConv",
                                            "VelkoraDdeItem");
}

// Starts the tracker with the group's first satellite as the main one and
// returns its data line once it is published.
QString publishedWithFirst(const QString &settings, const QByteArray &groupList)
{
    write(settings + "Standard.Sat", groupList);
    QProcess tracker;
    tracker.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tracker.start(VELKORA_BIN_DIR "/velkora");
    if (!tracker.waitForStarted())
        return "not started";
    QString line;
    for (int attempt = 0; attempt < 150 && line.isEmpty() && tracker.state() == QProcess::Running; ++attempt) {
        QThread::msleep(200);
        line = dataLine();
    }
    ::kill(static_cast<pid_t>(tracker.processId()), SIGTERM);
    tracker.waitForFinished(30000);
    return line;
}

} // namespace

TEST(ElementMessageProgram, SatellitesBeyondFiveDigitsAreTrackedAndPublished)
{
    int argc = 1;
    char name[] = "test";
    char *argv[] = {name};
    QCoreApplication app(argc, argv);
    TempXdg xdg;
    const QString settings = xdg.configHome() + "/Velkora/";
    ASSERT_EQ(runToEnd(VELKORA_BIN_DIR "/velkora", {"--screenshot", xdg.root() + "/t.png", "--ticks", "0"}).exitCode, 0);
    write(settings + "Kepler/new.csv", kCsv);
    write(settings + "SatSources.SQF", "Kepler/new.csv\r\n");

    const QString first = publishedWithFirst(settings, "NEW ONE\r\n+\r\nBIG, ONE\r\n+\r\n");
    EXPECT_TRUE(first.startsWith("SNNEW ONE AZ")) << first.toStdString();
    const QString second = publishedWithFirst(settings, "BIG, ONE\r\n+\r\nNEW ONE\r\n+\r\n");
    EXPECT_TRUE(second.startsWith("SNBIG, ONE AZ")) << second.toStdString();
}

// Satellites the reader leaves out are named once at start-up (without a
// display, on standard error), and the others are tracked on.
TEST(ElementMessageProgram, SatellitesLeftOutAreNamedOnceAtStartUp)
{
    TempXdg xdg;
    const QString settings = xdg.configHome() + "/Velkora/";
    ASSERT_EQ(runToEnd(VELKORA_BIN_DIR "/velkora", {"--screenshot", xdg.root() + "/t.png", "--ticks", "0"}).exitCode, 0);
    QFile sample(settings + "Kepler/amateur.txt");
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    QByteArray text = sample.readAll();
    sample.close();
    // The ISS's second line with its checksum digit changed (6 -> 7).
    const QByteArray line2 = "2 25544  51.6349 252.7052 0002263 302.4301  57.6469 15.50279857516861";
    ASSERT_TRUE(text.contains(line2));
    text.replace(line2, line2.left(68) + "7");
    write(settings + "Kepler/amateur.txt", text);

    const auto run = runToEnd(VELKORA_BIN_DIR "/velkora", {"--screenshot", xdg.root() + "/t.png", "--ticks", "1"});
    EXPECT_EQ(run.exitCode, 0);
    const QString expected = "Element file amateur.txt:\nline 3: the checksum of ISS (ZARYA)'s line 2 is wrong; "
                             "the satellite is left out";
    EXPECT_EQ(run.errors.count(expected), 1) << run.errors.toStdString();
}

// An element file of random bytes tracks nothing, and says so (without a
// display, on standard error), once.
TEST(ElementMessageProgram, AnElementFileOfRandomBytesIsSaidOnce)
{
    TempXdg xdg;
    const QString settings = xdg.configHome() + "/Velkora/";
    ASSERT_EQ(runToEnd(VELKORA_BIN_DIR "/velkora", {"--screenshot", xdg.root() + "/t.png", "--ticks", "0"}).exitCode, 0);
    QByteArray noise;
    quint32 state = 12345;
    for (int i = 0; i < 20000; ++i) {
        state = state * 1103515245u + 12345u;
        noise.append(char(state >> 24));
    }
    write(settings + "Kepler/amateur.txt", noise);

    const auto run = runToEnd(VELKORA_BIN_DIR "/velkora", {"--screenshot", xdg.root() + "/t.png", "--ticks", "1"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.errors.count("Element file amateur.txt:\nno element set found in the file"), 1)
        << run.errors.toStdString();
}
