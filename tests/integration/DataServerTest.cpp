// The tracker's data server seen by another program: the velkora-dde client.

#include "support/DialogRecorder.h"
#include "support/FakeClock.h"
#include "support/RecordingView.h"
#include "support/TempXdg.h"
#include "trackerapp/TrackerApp.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

using namespace velkora;

namespace {

// Runs the client while this process keeps serving.
QString client(const QStringList &arguments)
{
    QProcess p;
    QEventLoop loop;
    QObject::connect(&p, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    p.start(VELKORA_BIN_DIR "/velkora-dde", arguments);
    loop.exec();
    return QString::fromLatin1(p.readAllStandardOutput()).trimmed();
}

} // namespace

TEST(DataServer, ClientsReadStatusAndDataLineAndAnOpenRepublishes)
{
    int argc = 1;
    char name[] = "test";
    char *argv[] = {name};
    QCoreApplication app(argc, argv);
    testsupport::TempXdg xdg;
    testsupport::DialogRecorder dialogs;
    testsupport::FakeClock clock;
    testsupport::RecordingView view;
    trackerapp::TrackerApp tracker(dialogs, clock, "Velkora");
    ASSERT_TRUE(tracker.beforeWindow(xdg.root(), VELKORA_SOURCE_DIR "/data/settings/Velkora", xdg.root(), 2026));
    ASSERT_TRUE(tracker.createWindow(96));
    ASSERT_TRUE(tracker.showWindow());
    tracker.tick(view);

    const QString data = client({"request", "VELKORA", "VelkoraDdeConv", "VelkoraDdeItem"});
    EXPECT_TRUE(data.startsWith("SNISS (ZARYA) AZ")) << data.toStdString();
    // The delivered frequency data give the station's FM repeater, Doppler-corrected.
    EXPECT_TRUE(QRegularExpression(" UP1459\\d{5} UMFM DN4377\\d{5} DMFM MA").match(data).hasMatch())
        << data.toStdString();
    EXPECT_EQ(client({"request", "velkora", "DdeServConv", "DdeServItem"}), "ISS (ZARYA) Standby");

    // A client opening the status topic makes the next tick publish afresh.
    tracker.tick(view);
    EXPECT_EQ(tracker.engine().passStatus().lastName(), "ISS (ZARYA)");
    client({"request", "velkora", "DdeServConv", "DdeServItem"});
    QCoreApplication::processEvents();
    EXPECT_EQ(tracker.engine().passStatus().lastName(), "");
}
