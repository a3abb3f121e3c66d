// The automatic RX/TX change with two radios on two pseudo-terminals: a TS-790
// (4800 baud, 2 stop bits) as the radio of TRX.SQF and an FT-847 (9600 baud,
// 1 stop bit) as the radio of TRX_Semi.SQF exchange receiving and transmitting
// between a "VU" and a "UV" satellite.

#include "support/FakeKenwoodRadio.h"
#include "support/FakeYaesuRadio.h"

#include "StationFixture.h"
#include "tracker/StartupMessages.h"

#include <QFile>
#include <QRegularExpression>

using namespace velkora;
using namespace velkora::radio;
using testsupport::FakeKenwoodRadio;
using testsupport::FakeYaesuRadio;

class RadioRolesTest : public StationFixture {
protected:
    testsupport::PtyPeer peer2;
    FakeKenwoodRadio ts790{peer, true};
    FakeYaesuRadio ft847{peer2};

    RadioRolesTest()
        : StationFixture({"RS-44,435640.000,145965.000,USB,LSB,REV,0,0", "AO-73,145960.000,435140.000,USB,LSB,REV,0,0"})
    {
        // COM6 is a link to the FT-847's pseudo-terminal, so it can be pulled out with its path.
        QFile::link(peer2.slavePath(), ft847Link());
        write(session.folders.settingsRoot + "ComPorts.SQF", {"5," + peer.slavePath(), "6," + ft847Link()});
        write(data("TRX.SQF"), {"Kenwood"});
        write(data("KenwoodPar.SQF"), {"TS-790", "9600", "0", "TraceOff"});
        write(data("Radio2/TRX_Semi.SQF"), {"Yaesu", "6", "+"});
        write(data("Radio2/YaesuParSemi.SQF"), {"$01", "$01", "9600", "FT-847"});
        // RTS and DTR: the TS-790's port both high, the FT-847's both low.
        write(data("RTS12.SQF"), {"+", "-", "+", "-"});
        ts790.setFrequency(1, 145960);
    }

    QString ft847Link() const { return dir.path() + "/ft847"; }
    void expectOwnLinks()
    {
        EXPECT_EQ(ts790.lineSettings().baudRate, 4800);
        EXPECT_EQ(ts790.lineSettings().stopBits, 2);
        EXPECT_EQ(ft847.lineSettings().baudRate, 9600);
        EXPECT_EQ(ft847.lineSettings().stopBits, 1);
    }
};

TEST_F(RadioRolesTest, UvSatelliteExchangesDevicesAndWholeLinksAndVuGivesThemBack)
{
    start();
    ASSERT_TRUE(station->radio2PortOpen()) << dialogs.texts().join(' ').toStdString();
    select("RS-44"); // "VU": the arrangement of the start stays
    EXPECT_EQ(station->radio2Dtr(), false);
    tick(1.0);
    EXPECT_FALSE(ts790.newCommands(1).filter("FA0043563").isEmpty()); // the TS-790 receives 70 cm
    ft847.newCommands();

    select("AO-73"); // "UV": the FT-847 receives, the TS-790 transmits
    ASSERT_TRUE(station->portOpen());
    ASSERT_TRUE(station->radio2PortOpen());
    expectOwnLinks();
    EXPECT_EQ(station->radio2Dtr(), true); // the TS-790's DTR box, now on the transmitting port
    tick(1.0);
    tick(1.1);
    // The downlink to the FT-847 (frequency opcode 01), the uplink "FA" to the TS-790.
    EXPECT_FALSE(ft847.newCommands(1).filter(QRegularExpression("^1459\\d{4}01$")).isEmpty());
    EXPECT_FALSE(ts790.newCommands(1).filter("FA0043514").isEmpty());
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(' ').toStdString();

    select("RS-44"); // "VU" again: back as at start
    expectOwnLinks();
    EXPECT_EQ(station->radio2Dtr(), false);
    ts790.newCommands();
    tick(1.0);
    EXPECT_FALSE(ts790.newCommands(1).filter("FA0043563").isEmpty());
}

TEST_F(RadioRolesTest, PortThatDoesNotReopenIsToldAndGetsNothing)
{
    start();
    select("RS-44");
    tick(1.0);
    QFile::remove(ft847Link()); // the FT-847's adapter pulled out
    select("AO-73");
    EXPECT_FALSE(station->portOpen());
    ASSERT_EQ(dialogs.texts().size(), 1);
    EXPECT_TRUE(dialogs.texts()[0].startsWith(tracker::messages::radioPortUnavailable(6, 1)))
        << dialogs.texts()[0].toStdString();
    ft847.newCommands();
    tick(1.0);
    tick(1.1);
    EXPECT_TRUE(ft847.newCommands().isEmpty());
    EXPECT_TRUE(station->radio2PortOpen()); // the TS-790 took its new role
    EXPECT_EQ(dialogs.texts().size(), 1);   // told once, not at every tick
}

TEST_F(RadioRolesTest, WithoutTheAutomaticChangeTheRolesStay)
{
    write(data("Radio2/TRX_Semi.SQF"), {"Yaesu", "6", "-"});
    start();
    select("AO-73");
    EXPECT_EQ(station->radio2Dtr(), false); // still the FT-847's port
    tick(1.0);
    EXPECT_FALSE(ts790.newCommands(1).filter("FA0014595").isEmpty());
}
