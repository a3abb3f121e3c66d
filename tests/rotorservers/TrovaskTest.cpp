// Trovask: the mapping onto the Qubra interface's range and the wire text.

#include "ServerTestSupport.h"
#include "rotorservers/trovask/TrovaskMapping.h"
#include "rotorservers/trovask/TrovaskServer.h"
#include "support/DialogRecorder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

using namespace velkora;
using namespace velkora::rotorservers;
using namespace velkora::rotorservers::trovask;

namespace {

// One mapping: the start offsets and turning point from settings, the angles given, and the exact
// wire text expected.
struct MappingCase {
    int startAzimuth, startElevation;
    char turningPoint;
    double azimuth, elevation;
    const char *command;
};

class TrovaskMappingCases : public ::testing::TestWithParam<MappingCase> {};

TEST_P(TrovaskMappingCases, MapsOntoTheInterfaceRange)
{
    const MappingCase &c = GetParam();
    TrovaskSettings settings;
    settings.startAzimuth = c.startAzimuth;
    settings.startElevation = c.startElevation;
    settings.turningPoint = c.turningPoint;
    // The expected values fit a linear squeeze of 0–360 onto start–360: with a start azimuth of
    // 10, 180 gives 10 + 180·350/360 = 185.0.
    EXPECT_EQ(trovaskCommand(mapAngles(c.azimuth, c.elevation, settings)), c.command);
}

INSTANTIATE_TEST_SUITE_P(Trovask, TrovaskMappingCases,
                         ::testing::Values(MappingCase{0, 0, 'N', 123.4, 45, "AZ123.4 EL045.0"},
                                           MappingCase{10, 0, 'N', 0, 90, "AZ010.0 EL090.0"},
                                           MappingCase{10, 0, 'N', 180, 0, "AZ185.0 EL000.0"},
                                           MappingCase{10, 0, 'N', 360, 0, "AZ360.0 EL000.0"},
                                           MappingCase{0, 0, 'S', 200, 10, "AZ200.0 EL010.0"},
                                           MappingCase{0, 0, 'S', 10, 10, "AZ010.0 EL010.0"},
                                           MappingCase{0, 10, 'N', 0, 0, "AZ000.0 EL010.0"},
                                           MappingCase{0, 10, 'N', 0, 90, "AZ000.0 EL095.0"}));

class Trovask : public ::testing::Test {
protected:
    Trovask()
    {
        // A port number other than 0, so open tries the port; the refusal test expects "Port 3" in
        // its message.
        server.settings().portNumber = 3;
    }

    // Runs the event loop until the wire pause after the last write is over.
    void waitForPauseEnd()
    {
        // Five pauses at most, so a server that never writes again ends the wait instead of
        // hanging the test.
        QDeadlineTimer deadline(5 * kWirePauseMs);
        // Waits for a new write rather than for a fixed time: it returns as soon as the port's
        // list grows.
        const qsizetype before = port.written.size();
        while (port.written.size() == before && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }

    // argc and argv are members declared before app because QCoreApplication requires them to stay
    // valid for its whole lifetime.
    int argc = 1;
    // Eighteen chars: seventeen letters and the terminating NUL.
    char name[18] = "test_rotorservers";
    char *argv[1] = {name};
    QCoreApplication app{argc, argv};
    // Declared before server, which is built from the port and the recorder.
    test::FakePort port;
    testsupport::DialogRecorder dialogs;
    TrovaskServer server{port, dialogs};
};

TEST_F(Trovask, TargetWithDecimalCommaIsMappedWrittenAndRepeated)
{
    server.open();
    QString shownTitle;
    server.onTargetShown = [&](const QString &, const QString &, const QString &title) { shownTitle = title; };
    // Decimal commas are accepted and written with points, three integer digits and one decimal.
    server.target("123,5 045,0");
    ASSERT_EQ(port.written, QByteArrayList{"AZ123.5 EL045.0"});
    EXPECT_EQ(shownTitle, "Trovask 123.5/045.0");

    // A target without a blank between its two angles is ignored.
    server.target("123.5"); // no blank: ignored
    server.manualCommand("RESET");
    server.repeat(); // during the pause: goes out when it ends
    EXPECT_EQ(port.written.size(), 1);
    waitForPauseEnd();
    EXPECT_EQ(port.written, (QByteArrayList{"AZ123.5 EL045.0", "RESET"}));
}

TEST_F(Trovask, TargetsDuringThePauseReplaceEachOtherAndCloseDropsThem)
{
    server.open();
    server.target("010.0 010.0");
    // Targets 011.0 to 020.0 arrive while the pause after the first write lasts; only the last is
    // expected to go out.
    for (int az = 11; az <= 20; ++az)
        server.target(QString("%1.0 010.0").arg(az, 3, 10, QChar('0')));
    waitForPauseEnd();
    EXPECT_EQ(port.written, (QByteArrayList{"AZ010.0 EL010.0", "AZ020.0 EL010.0"}));

    server.target("030.0 010.0");
    server.stopMotion(); // "Close" while the target waits for the pause to end
    // Waits the full three pauses, because what matters is that nothing is written.
    QDeadlineTimer deadline(3 * kWirePauseMs);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(port.written.size(), 2);
}

TEST_F(Trovask, PortThatCannotOpenIsReportedAndTargetsIgnored)
{
    // The fake port now refuses to open.
    port.available = false;
    server.open();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(dialogs.shown[0].text.startsWith("Port 3 could not be opened!\n"));
    // After the failure the port number is expected to be reset to 0.
    EXPECT_EQ(server.settings().portNumber, 0);
    EXPECT_EQ(server.notSteeringReason(), "Not steering: port 3 could not be opened");
    server.target("100 10");
    EXPECT_TRUE(port.written.isEmpty());
}

TEST_F(Trovask, WithoutAPortNothingOpensAndTheWindowSaysWhy)
{
    server.settings().portNumber = 0;
    server.open();
    // With port number 0 no open is attempted, and no message is shown.
    EXPECT_FALSE(port.opened);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(server.notSteeringReason(), "Not steering: no port chosen in \"Setup\"");
}

} // namespace
