/*
 * Runs a whole station through StationFixture against FakeKenwoodRadio and checks the exact CAT
 * command sequence the radio receives. It covers port opening, the band check on satellite
 * selection, the Doppler retunes on each tick, transmit switching and close-down. Each fixture
 * writes TRX.SQF and KenwoodPar.SQF in its constructor, so start() reads them. radio.newCommands
 * returns what was sent since the previous call, and a bare call clears the backlog before the
 * part under test. The TS-2000, TS-790 and "Others" models are covered.
 */
#include "support/FakeKenwoodRadio.h"

#include "StationFixture.h"

using namespace velkora;
using namespace velkora::radio;
using testsupport::FakeKenwoodRadio;

namespace {
// The ';' line is a comment entry. The one satellite, RS-44, puts 435640 kHz on VFO A and 145965
// kHz on VFO B; the ticks send these values Doppler-shifted.
const QStringList kDoppler{"; test entries", "RS-44,435640.000,145965.000,USB,LSB,REV,0,0"};
} // namespace

// The KenwoodPar.SQF lines are model, baud rate, satellite-memory digit and trace setting.
class Ts2000StationTest : public StationFixture {
protected:
    // Initialised after the StationFixture base, so peer already exists when the fake radio
    // attaches to it.
    FakeKenwoodRadio radio{peer, false};

    Ts2000StationTest() : StationFixture(kDoppler)
    {
        write(data("TRX.SQF"), {"Kenwood"});
        write(data("KenwoodPar.SQF"), {"TS-2000", "9600", "1", "TraceOn"});
    }
};

class Ts790StationTest : public StationFixture {
protected:
    FakeKenwoodRadio radio{peer, true};

    Ts790StationTest() : StationFixture(kDoppler)
    {
        write(data("TRX.SQF"), {"Kenwood"});
        write(data("KenwoodPar.SQF"), {"TS-790", "4800", "0", "TraceOff"});
    }
};

// VFO A already sits at 435600, in the downlink band, so the band check only reads FA and sends no
// TS1.
TEST_F(Ts2000StationTest, OpeningBandCheckRetunePrimingAndReadBack)
{
    radio.setFrequency(0, 435600);
    start();
    // Port opening and CAT on: the receive side with the start-up trace tails.
    EXPECT_EQ(radio.newCommands(2), QStringList({"SA1110110;", "SA1110110;"}));

    select("RS-44"); // band check: the receive band holds the downlink already
    EXPECT_EQ(radio.newCommands(1), QStringList({"FA;"}));

    tick(1.0);
    // The first tick writes both VFOs with Doppler-shifted values; the fake's kHz[1] holds the FB
    // value.
    EXPECT_EQ(radio.newCommands(2), QStringList({"FA00435638547;", "FB00145965487;"}));
    EXPECT_DOUBLE_EQ(radio.state().kHz[1], 145965.487);

    tick(1.0); // passband tuning and trace on, inverting transponder; no tone for RS-44
    // The second tick sends each mode between side strings: MD2 (USB) with the receive side, MD1
    // (LSB) with the transmit side, then receive again. It closes with TO0 and an FA read-back.
    EXPECT_EQ(radio.newCommands(8),
              QStringList({"AI2;", "SA1110110;", "MD2;", "SA1111110;", "MD1;", "SA1110110;", "TO0;", "FA;"}));
}

TEST_F(Ts2000StationTest, TurnedDialMovesThePassband)
{
    radio.setFrequency(0, 435600);
    start();
    select("RS-44");
    tick(1.0);
    tick(1.0);
    radio.newCommands();
    // The dial moves A by +1 kHz from the tuned 435638.547.
    radio.setFrequency(0, 435639.547);
    tick(1.0);
    EXPECT_EQ(radio.newCommands(1), QStringList({"FA;"}));
    tick(1.0);
    // The tick after the read keeps A at 435639.547 and moves B down by the same 1 kHz (145965.487
    // to 145964.487), as the REV entry asks.
    EXPECT_EQ(radio.newCommands(3), QStringList({"FA;", "FA00435639547;", "FB00145964487;"}));
}

TEST_F(Ts2000StationTest, BandCheckSwapsOnlyOnAnAnswerFromTheOtherBand)
{
    // A holds the uplink band and B the downlink band, so the FA answer comes from the other band
    // and TS1 swaps them.
    radio.setFrequency(0, 145900);
    radio.setFrequency(1, 435600);
    start();
    radio.newCommands();
    select("RS-44");
    EXPECT_EQ(radio.newCommands(2), QStringList({"FA;", "TS1;"}));
    EXPECT_DOUBLE_EQ(radio.state().kHz[0], 435600);

    // With a silent peer no answer arrives, so no swap is sent.
    peer.setSilent(true); // switched off: no answer is no frequency of 0 kHz
    select("RS-44");
    EXPECT_EQ(radio.newCommands(1), QStringList({"FA;"}));
}

TEST_F(Ts2000StationTest, RxTxSwitchAndCloseDown)
{
    start();
    radio.newCommands();
    station->setTransmit(true);
    station->setTransmit(false);
    EXPECT_EQ(radio.newCommands(2), QStringList({"TX;", "RX;"}));
    // Quit: the radio released to receive, then satellite mode off.
    station->setTransmit(true);
    station->release();
    station->closeDown(tracker::QuitPath::QuitMenu);
    // The second TX is followed by RX from release(), then SA0010000 from closeDown.
    EXPECT_EQ(radio.newCommands(3), QStringList({"TX;", "RX;", "SA0010000;"}));
    EXPECT_FALSE(station->transmitOn());
}

TEST_F(Ts790StationTest, SidesSwitchedByDcAndTenHzSteps)
{
    radio.setFrequency(1, 435600);
    start();
    EXPECT_EQ(radio.newCommands(4), QStringList({"DC0;", "FN0;", "DC1;", "FN0;"}));
    select("RS-44");
    radio.newCommands();
    tick(1.0);
    // Both VFOs are written through FA, with DC switching sides, and the last Hz digit is zeroed:
    // 435638.547 becomes 435638.540 and 145965.487 becomes 145965.480. The sequence ends with side
    // 1 selected.
    EXPECT_EQ(radio.newCommands(5), QStringList({"DC1;", "FA00435638540;", "DC0;", "FA00145965480;", "DC1;"}));
    EXPECT_DOUBLE_EQ(radio.state().kHz[0], 145965.48);
    EXPECT_DOUBLE_EQ(radio.state().kHz[1], 435638.54);
    EXPECT_EQ(radio.state().dcSide, 1);

    // Both quit paths send the same two commands, each time closeDown runs.
    for (const auto path : {tracker::QuitPath::QuitMenu, tracker::QuitPath::WindowClose}) {
        station->closeDown(path);
        EXPECT_EQ(radio.newCommands(2), QStringList({"TN39;", "SA0010000;"})) << int(path);
    }
}

TEST_F(Ts2000StationTest, OthersGetTheReceiveSideOnlyOnTheirOneVfo)
{
    // Rewritten before start() so the fixture's TS-2000 file is replaced.
    write(data("KenwoodPar.SQF"), {"Others", "9600", "0", "TraceOff"});
    radio.setFrequency(0, 435600);
    start();
    EXPECT_TRUE(radio.newCommands().isEmpty()); // no side strings, nothing at opening or CAT on
    select("RS-44");
    radio.newCommands();
    tick(1.0);
    // Only VFO A is written, to the Hz, and no FB follows.
    EXPECT_EQ(radio.newCommands(1), QStringList({"FA00435638547;"}));
    EXPECT_DOUBLE_EQ(radio.state().kHz[0], 435638.547);
}
