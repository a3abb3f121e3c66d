#include "support/FakeYaesuRadio.h"

#include "StationFixture.h"

#include <QRegularExpression>

using namespace velkora;
using namespace velkora::radio;
using testsupport::FakeYaesuRadio;

class YaesuStationTest : public StationFixture {
protected:
    FakeYaesuRadio radio{peer};

    YaesuStationTest() : StationFixture({"; test entries", "RS-44,435640.000,145965.000,USB,LSB,REV,0,0"})
    {
        write(data("TRX.SQF"), {"Yaesu"});
        write(data("YaesuPar.SQF"), {"$11", "$21", "4800", "FT-847"});
    }

    // RS-44 tracked past its priming ticks; the commands so far are dropped.
    void trackRs44()
    {
        start();
        select("RS-44");
        tick(1.0);
        tick(1.0);
        radio.newCommands();
    }
};

TEST_F(YaesuStationTest, Ft847CatOnPrimingRetuneAndReadBack)
{
    radio.setVfo(FakeYaesuRadio::SatelliteRx, 435600, 0x08);
    start();
    ASSERT_TRUE(station->portOpen());
    // "C+" at start: CAT on, then satellite mode on.
    EXPECT_EQ(radio.newCommands(2), QStringList({"0000000000", "000000004E"}));
    EXPECT_TRUE(radio.state().satelliteMode);

    select("RS-44"); // no tone for RS-44: tone off, but only once the modes are set
    tick(1.0);       // downlink 435638.547, uplink 145965.487: to the nearest 10 Hz
    EXPECT_EQ(radio.newCommands(2), QStringList({"4356385511", "1459654921"}));
    EXPECT_DOUBLE_EQ(radio.state().kHz[FakeYaesuRadio::SatelliteTx], 145965.49);

    tick(1.0); // modes with the satellite opcodes, tone off, then both dials read back: unchanged
    EXPECT_EQ(radio.newCommands(5),
              QStringList({"0100000017", "0000000027", "8A0000002A", "0000000013", "0000000023"}));
    EXPECT_EQ(radio.state().mode[FakeYaesuRadio::SatelliteRx], 0x01);
    EXPECT_EQ(radio.state().mode[FakeYaesuRadio::SatelliteTx], 0x00);
}

TEST_F(YaesuStationTest, TurnedDialMovesThePassbandAndTheNextTickFollows)
{
    trackRs44();
    radio.setVfo(FakeYaesuRadio::SatelliteRx, 435639.55, 0x01); // the knob turned up 1.003 kHz
    tick(1.0);
    EXPECT_EQ(radio.newCommands(2), QStringList({"0000000013", "0000000023"}));
    EXPECT_NEAR(station->engine().state().passbandOffsetHz, 1003, 0.5);

    tick(1.0); // inverting transponder: the uplink goes down by as much
    EXPECT_EQ(radio.newCommands(4), QStringList({"0000000013", "0000000023", "4356395511", "1459644821"}));
}

TEST_F(YaesuStationTest, TurnedTransmitDialMovesTheUplinkCalibration)
{
    trackRs44();
    const int rs44 = session.elements.indexOf("RS-44");
    radio.setVfo(FakeYaesuRadio::SatelliteTx, 145966.69, 0x00); // the transmit knob turned up 1.2 kHz
    tick(1.0);
    EXPECT_EQ(radio.newCommands(2), QStringList({"0000000013", "0000000023"})); // nothing sent this tick
    EXPECT_EQ(station->engine().uplinkCalibration(rs44).hz, 1200);
    EXPECT_EQ(station->panel().transmitCorrectionLabel, "  1200");
    EXPECT_EQ(station->engine().state().passbandOffsetHz, 0); // the receive side stays

    tick(1.0); // the next tick sends the new uplink, the downlink as before
    EXPECT_EQ(radio.newCommands(4), QStringList({"0000000013", "0000000023", "4356385511", "1459666921"}));

    // A transmit dial far outside the uplink window is no calibration.
    radio.setVfo(FakeYaesuRadio::SatelliteTx, 435000, 0x00);
    tick(1.0);
    tick(1.0);
    EXPECT_EQ(station->engine().uplinkCalibration(rs44).hz, 1200);
}

TEST_F(YaesuStationTest, ModeSetOnTheRadioIsAdoptedAndPrimed)
{
    trackRs44();
    radio.setVfo(FakeYaesuRadio::SatelliteRx, 435638.55, 0x00); // LSB set on the radio
    tick(1.0);
    EXPECT_EQ(station->active().downlinkMode, "LSB");
    EXPECT_EQ(station->active().uplinkMode, "USB");
    const QStringList commands = radio.newCommands();
    EXPECT_TRUE(commands.contains("0000000017"));
    EXPECT_TRUE(commands.contains("0100000027"));

    radio.setVfo(FakeYaesuRadio::SatelliteRx, 435638.55, 0x02); // CW: adopted, the CW switch stays "CW-"
    tick(1.0);
    EXPECT_EQ(station->active().downlinkMode, "CW");
    EXPECT_EQ(station->active().uplinkMode, "CW");
    EXPECT_FALSE(station->cwOn());
    EXPECT_TRUE(radio.newCommands().contains("0200000027"));
}

TEST_F(YaesuStationTest, ShortReplyIsNoReply)
{
    trackRs44();
    peer.setResponder([](QByteArray &unanswered) {
        unanswered.clear();
        return QByteArray::fromHex("00435638"); // four bytes: no mode byte
    });
    tick(1.0);
    EXPECT_EQ(station->active().downlinkMode, "USB"); // no LSB read from a missing byte
    EXPECT_FALSE(radio.newCommands().contains("0000000017"));
}

TEST_F(YaesuStationTest, WithoutSatelliteModeOnlyTheReceiveSideIsSent)
{
    session.switches.radioSatelliteMode = false;
    start();
    EXPECT_EQ(radio.newCommands(1), QStringList({"0000000000"}));
    select("RS-44");
    tick(1.0);
    EXPECT_EQ(radio.newCommands(1), QStringList({"4356385501"}));
    tick(1.0);
    EXPECT_EQ(radio.newCommands(4), QStringList({"0100000007", "0000000027", "8A0000002A", "0000000003"}));
}

TEST_F(YaesuStationTest, CloseDownOnBothQuitPaths)
{
    for (const auto path : {tracker::QuitPath::QuitMenu, tracker::QuitPath::WindowClose}) {
        session.switches.catControl.current = true;
        start();
        radio.newCommands();
        station->closeDown(path);
        station->catOffAtQuit();
        station->closeCatLink();
        EXPECT_EQ(radio.newCommands(2), QStringList({"000000008E", "8080808080"})) << int(path);
        EXPECT_FALSE(radio.state().catOn);
    }
}

class Ft817StationTest : public StationFixture {
protected:
    FakeYaesuRadio radio{peer, true};

    Ft817StationTest() : StationFixture({"; test entries", "RS-44,435640.000,145965.000,USB,LSB,REV,0,0"})
    {
        write(data("TRX.SQF"), {"Yaesu"});
        write(data("YaesuPar.SQF"), {"$01", "$01", "4800", "FT-817"});
    }
};

TEST_F(Ft817StationTest, PrimingTogglesToVfoBAndATransmittingRadioGetsNoFrequency)
{
    start();
    EXPECT_TRUE(radio.newCommands().isEmpty()); // no CAT-on command for the single-receiver models
    select("RS-44");
    tick(1.0);
    tick(1.0);
    const QStringList primed = radio.newCommands();
    // Receive mode on VFO A, uplink mode on VFO B between two toggles.
    const qsizetype at = primed.indexOf("0100000007");
    ASSERT_GE(at, 0);
    EXPECT_EQ(primed.mid(at, 4), QStringList({"0100000007", "0000000081", "0000000007", "0000000081"}));
    EXPECT_FALSE(radio.state().vfoB);
    EXPECT_EQ(radio.state().mode[FakeYaesuRadio::Main], 0x01);
    EXPECT_EQ(radio.state().mode[FakeYaesuRadio::SatelliteTx], 0x00);

    radio.setTransmitting(true);
    tick(1.0);
    tick(1.3);
    const QStringList whileTransmitting = radio.newCommands();
    EXPECT_TRUE(whileTransmitting.contains("00000000F7"));
    for (const QString &command : whileTransmitting)
        EXPECT_NE(command.right(2), "01") << qPrintable(command); // no frequency while it transmits

    radio.setTransmitting(false);
    tick(1.3);
    tick(1.6);
    EXPECT_TRUE(radio.newCommands().filter(QRegularExpression("01$")).size() > 0);
}

TEST_F(Ft817StationTest, AfterATransmissionAModeLeftFromTheUplinkIsSetAgainNotAdopted)
{
    start();
    select("RS-44");
    tick(1.0);
    tick(1.0);
    radio.setTransmitting(true);
    tick(1.0);
    radio.newCommands();
    // Back to receive, the radio still shows the uplink's LSB.
    radio.setTransmitting(false);
    radio.setVfo(FakeYaesuRadio::Main, radio.state().kHz[FakeYaesuRadio::Main], 0x00);
    tick(1.0);
    EXPECT_EQ(station->active().downlinkMode, "USB");
    EXPECT_EQ(station->active().uplinkMode, "LSB");
    EXPECT_TRUE(radio.newCommands().contains("0100000007"));
    EXPECT_EQ(radio.state().mode[FakeYaesuRadio::Main], 0x01);
}

TEST_F(YaesuStationTest, AFrequencyTheBytesCannotCarryIsNeverSentAndTheUserToldOnce)
{
    // 1.2-GHz downlink with the C digit; a 2.4-GHz uplink would go out as 1200 MHz.
    write(data(kDopplerFile), {"RS-44,1296100.000,2400100.000,USB,USB,NOR,0,0"});
    start();
    radio.newCommands();
    select("RS-44");
    tick(0.5);
    tick(0.6);
    const QStringList commands = radio.newCommands();
    EXPECT_EQ(commands.filter(QRegularExpression("^C96\\d{5}11$")).size(), 2) << commands.join(' ').toStdString();
    EXPECT_TRUE(commands.filter(QRegularExpression("21$")).isEmpty()) << commands.join(' ').toStdString();
    ASSERT_EQ(dialogs.texts().size(), 1);
    EXPECT_TRUE(dialogs.texts()[0].startsWith("The frequency 2400")) << dialogs.texts()[0].toStdString();
}

TEST_F(Ft817StationTest, PrimingRestartsTheSendCounter)
{
    // 435 MHz down, 145 MHz up: the uplink goes only every third send, and
    // always with the first send after the modes were set.
    start();
    select("RS-44");
    tick(1.0); // first send: both sides
    radio.newCommands();
    tick(1.3); // the modes are set, then the next send
    const QStringList commands = radio.newCommands();
    EXPECT_EQ(station->engine().state().sendCounter, 1);
    // The uplink on VFO B, between two toggles.
    EXPECT_EQ(commands.mid(commands.size() - 3), QStringList({"0000000081", "1459656301", "0000000081"}))
        << commands.join(' ').toStdString();
    EXPECT_DOUBLE_EQ(radio.state().kHz[FakeYaesuRadio::SatelliteTx], 145965.63);
}
