// Pelmira: reformatting for the EGIS controller, the alternating sends and
// the CTS watch.

#include "ServerTestSupport.h"
#include "platform/SettingsFile.h"
#include "rotorservers/pelmira/PelmiraServer.h"
#include "support/DialogRecorder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velkora;
using namespace velkora::rotorservers;
using namespace velkora::rotorservers::pelmira;

namespace {

// Every query is answered with "&* 010.00\r", so start-up reads 010.00 as both last-sent angles;
// the integer callback is ignored.
class Pelmira : public ::testing::Test {
protected:
    Pelmira()
    {
        port.answer = "&* 010.00\r";
        server = std::make_unique<PelmiraServer>(port, dialogs, [](int) {});
    }

    // Clears what start-up wrote, so each test sees only its own sends.
    void openFresh()
    {
        server->open();
        port.written.clear();
    }

    test::FakePort port;
    testsupport::DialogRecorder dialogs;
    std::unique_ptr<PelmiraServer> server;
};

// Short angles are padded to three integer digits and two decimals, so "7" gives "007.00". A
// stored baud text of 76800 opens the port at 57600.
TEST(PelmiraTexts, ShortAnglesBecomeDddDotDd)
{
    EXPECT_EQ(controllerAngle("12.5"), "012.50");
    EXPECT_EQ(controllerAngle("7"), "007.00");
    EXPECT_EQ(controllerAngle("123.45"), "123.45");
    PelmiraSettings settings;
    EXPECT_EQ(PelmiraSettings::codeText(settings.code1), "38(&)");
    settings.baudRate = "76800";
    EXPECT_EQ(settings.portBaud(), 57600);
}

// Opening writes one query for azimuth and one for elevation, in that order, and opens the port at
// 1200 baud with default settings.
TEST_F(Pelmira, StartQueriesBothAnglesAndKeepsTheAnswers)
{
    server->open();
    EXPECT_EQ(port.written, (QByteArrayList{"&* AZ=?\r", "&* EL=?\r"}));
    EXPECT_EQ(server->lastSentAzimuth(), "010.00");
    EXPECT_EQ(server->lastSentElevation(), "010.00");
    EXPECT_EQ(port.baud, 1200);
}

// Both angles differ from 010.00, so the first step sends azimuth (shown as Right), the second
// elevation (Up), and the third has nothing left to send (Idle).
TEST_F(Pelmira, AzimuthAndElevationAlternateOneASecond)
{
    openFresh();
    std::vector<Direction> shown;
    server->onDirection = [&](Direction d) { shown.push_back(d); };
    server->target("12.5 045.0");
    EXPECT_TRUE(server->sendTimerActive());
    for (int tick = 0; tick < 3; ++tick)
        server->sendStep();
    EXPECT_EQ(port.written, (QByteArrayList{"&* AZ=012.50\r", "&* EL=045.00\r"}));
    EXPECT_EQ(shown, (std::vector<Direction>{Direction::Right, Direction::Up, Direction::Idle}));
}

// The azimuth stays at 010.00, so each of the six steps sends only the newest elevation.
TEST_F(Pelmira, OnlyElevationChangingNeverRepeatsAzimuth)
{
    openFresh();
    server->target("010.00 020.00");
    for (int second = 0; second < 6; ++second) {
        server->target("010.00 0" + QString::number(20 + second) + ".00");
        server->sendStep();
    }
    for (const QByteArray &command : port.written)
        EXPECT_TRUE(command.startsWith("&* EL=")) << command.toStdString();
    EXPECT_EQ(port.written.size(), 6);
}

// With CTS low the server reports waiting and a step writes nothing. Raising CTS clears the wait,
// and the next step sends azimuth first.
TEST_F(Pelmira, NothingIsSentWhileTheControllerIsOff)
{
    port.ctsLine = false;
    std::vector<bool> waiting;
    server->onWaitingChanged = [&](bool on) { waiting.push_back(on); };
    openFresh();
    EXPECT_TRUE(server->waitingForController());
    server->target("100 20");
    server->sendStep();
    EXPECT_TRUE(port.written.isEmpty());
    port.setCts(true);
    EXPECT_FALSE(server->waitingForController());
    server->sendStep();
    EXPECT_EQ(port.written, QByteArrayList{"&* AZ=100.00\r"});
    EXPECT_EQ(waiting, (std::vector<bool>{true, false}));
}

// A port that fails to open is reported once, the port number is set to 0 and the reason names
// port 3. A second open without a port shows no dialog and keeps the first reason.
TEST_F(Pelmira, APortThatCannotOpenIsToldOnceAndNothingIsWritten)
{
    port.available = false;
    server->settings().portNumber = 3;
    server->open();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(dialogs.shown[0].text.startsWith("Port 3 could not be opened!\n"));
    EXPECT_EQ(server->settings().portNumber, 0);
    EXPECT_EQ(server->notSteeringReason(), "Not steering: port 3 could not be opened");
    server->open(); // now without a port: nothing told again, the first reason stays
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(server->notSteeringReason(), "Not steering: port 3 could not be opened");
    server->target("100 10");
    server->sendStep();
    EXPECT_TRUE(port.written.isEmpty());
}

// Port, baud text and code 65 survive a write and read; a code2 of 20 makes the read throw
// SettingsError.
TEST_F(Pelmira, SettingsFileRoundTripAndBadCodes)
{
    QTemporaryDir dir;
    PelmiraSettings settings;
    settings.portNumber = 4;
    settings.baudRate = "76800";
    settings.code1 = 65;
    settings.write(dir.path());
    const PelmiraSettings read = PelmiraSettings::read(dir.path());
    EXPECT_EQ(read.portNumber, 4);
    EXPECT_EQ(read.baudRate, "76800");
    EXPECT_EQ(read.code1, 65);
    settings.code2 = 20;
    settings.write(dir.path());
    EXPECT_THROW(PelmiraSettings::read(dir.path()), platform::SettingsError);
}

} // namespace
