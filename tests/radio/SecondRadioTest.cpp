// Two radios on two pseudo-terminals: a TS-2000 receives the downlink as
// radio 1 and a Yaesu, on a port of its own, transmits the uplink as radio 2.

#include "support/FakeKenwoodRadio.h"
#include "support/FakeYaesuRadio.h"

#include "StationFixture.h"
#include "tracker/StartupMessages.h"

#include <QFile>

using namespace velkora;
using namespace velkora::radio;
using testsupport::FakeKenwoodRadio;
using testsupport::FakeYaesuRadio;

class SecondRadioTest : public StationFixture {
protected:
    testsupport::PtyPeer peer2;
    FakeKenwoodRadio radio1{peer, false};
    FakeYaesuRadio radio2{peer2};

    SecondRadioTest()
        : StationFixture({"RS-44,435640.000,145965.000,USB,LSB,REV,0,0", "AO-73,145960.000,435140.000,USB,LSB,REV,0,0"})
    {
        // COM6 is a link to radio 2's pseudo-terminal, so it can be pulled out with its path.
        QFile::link(peer2.slavePath(), radio2Link());
        write(session.folders.settingsRoot + "ComPorts.SQF", {"5," + peer.slavePath(), "6," + radio2Link()});
        write(data("TRX.SQF"), {"Kenwood"});
        write(data("KenwoodPar.SQF"), {"TS-2000", "9600", "0", "TraceOff"});
        write(data("Radio2/TRX_Semi.SQF"), {"Yaesu", "6", "-"});
        write(data("Radio2/YaesuParSemi.SQF"), {"$01", "$01", "9600", "FT-847"});
        radio1.setFrequency(0, 435600);
    }

    QString radio2Link() const { return dir.path() + "/radio2"; }
};

TEST_F(SecondRadioTest, UplinkModeTonePttAndReleaseGoToRadio2)
{
    start();
    ASSERT_TRUE(station->radio2PortOpen()) << dialogs.texts().join(' ').toStdString();
    // Radio 2's opening: CAT off with satellite mode off, then CAT on for an FT-847.
    EXPECT_EQ(radio2.newCommands(2), QStringList({"808080808E", "0000000000"}));
    EXPECT_EQ(radio2.lineSettings().baudRate, 9600);
    radio1.newCommands();

    select("RS-44");
    tick(1.0);
    // Radio 1 gets the downlink alone; radio 2, asked whether it transmits,
    // the uplink with its file's opcode.
    EXPECT_EQ(radio1.newCommands(2), QStringList({"FA;", "FA00435638547;"}));
    EXPECT_EQ(radio2.newCommands(2), QStringList({"00000000F7", "1459654901"}));

    // Priming: radio 1 the downlink mode, radio 2 the uplink mode with opcode
    // 07 and then the tone (off: RS-44 has none).
    tick(1.0);
    EXPECT_FALSE(radio1.newCommands().join("").contains("MD1;"));
    const QStringList primed = radio2.newCommands();
    EXPECT_GT(primed.indexOf("8A0000000A"), primed.indexOf("0000000007")) << primed.join(' ').toStdString();
    EXPECT_GE(primed.indexOf("0000000007"), 0) << primed.join(' ').toStdString();

    // The RX/TX switch keys radio 2; quit releases both radios to receive.
    station->setTransmit(true);
    EXPECT_EQ(radio2.newCommands(1), QStringList({"0000000008"}));
    EXPECT_TRUE(radio1.newCommands().isEmpty());
    station->release();
    EXPECT_EQ(radio2.newCommands(1), QStringList({"0000000088"}));
    EXPECT_EQ(radio1.newCommands(1), QStringList({"RX;"}));
}

TEST_F(SecondRadioTest, Radio2TransmittingHoldsBothRadios)
{
    start();
    select("RS-44");
    tick(1.0);
    tick(1.0);
    radio1.newCommands();
    radio2.newCommands();
    radio2.setTransmitting(true); // keyed at the radio
    tick(1.5);
    EXPECT_EQ(radio2.newCommands(1), QStringList({"00000000F7"}));
    EXPECT_EQ(radio1.newCommands(1), QStringList({"FA;"})); // the read-back only, no frequency
    radio2.setTransmitting(false);
    tick(1.5);
    EXPECT_EQ(radio1.newCommands(2).filter("FA00").size(), 1);
    EXPECT_EQ(radio2.newCommands(2).last().right(2), "01");
}

TEST_F(SecondRadioTest, Radio2ThatCannotOpenLeavesRadio1InUse)
{
    QFile::remove(radio2Link());
    start();
    EXPECT_FALSE(station->radio2PortOpen());
    EXPECT_EQ(station->radio2().portNumber, 0);
    ASSERT_EQ(dialogs.texts().size(), 1);
    EXPECT_TRUE(dialogs.texts()[0].startsWith(tracker::messages::radioPortUnavailable(6, 2)))
        << dialogs.texts()[0].toStdString();
    select("RS-44");
    tick(1.0);
    tick(1.1);
    // Radio 1 receives as before; the uplink is not tuned, and not told every tick.
    const QStringList commands = radio1.newCommands(3);
    EXPECT_EQ(commands.filter("FA00").size(), 2) << commands.join(' ').toStdString();
    EXPECT_TRUE(commands.filter("FB").isEmpty());
    EXPECT_EQ(dialogs.texts().size(), 1);
}

TEST_F(SecondRadioTest, Radio2ThatDisappearsIsToldOnceAndRadio1GoesOn)
{
    start();
    select("RS-44");
    tick(1.0);
    QFile::remove(radio2Link());
    peer2.close();
    for (const double rangeRate : {1.2, 1.4, 1.6})
        tick(rangeRate);
    EXPECT_EQ(dialogs.texts().filter("No COM port opened for Radio 2!").size(), 1)
        << dialogs.texts().join(' ').toStdString();
    EXPECT_GE(radio1.newCommands().filter("FA00").size(), 3);
    EXPECT_TRUE(station->catOn());
}

TEST_F(SecondRadioTest, AntennasFollowTheBandOnRadio2sDtrLine)
{
    session.switches.dtrTogglesAntennas = true;
    start();
    select("RS-44"); // 70-cm downlink, 2-m uplink
    EXPECT_EQ(station->radio2Dtr(), true);
    select("AO-73"); // 2-m downlink, 70-cm uplink
    EXPECT_EQ(station->radio2Dtr(), false);

    // Without a second radio the line is never touched.
    station->closeCatLink();
    write(data("Radio2/TRX_Semi.SQF"), {"None", "0", "-"});
    start();
    select("RS-44");
    EXPECT_FALSE(station->radio2Dtr().has_value());
}
