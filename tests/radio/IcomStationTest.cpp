/*
 * Runs RadioStation against a FakeIcomRadio on the fixture's serial peer and compares the hex text
 * of every CAT frame sent with the expected sequence. It covers opening, the band check when a
 * satellite is prepared, the retune and read-back ticks, mode adoption, lost or refusing radios,
 * frequencies too large to send, two-radio setups and closing down. bus.newFrames returns the
 * frames sent since its last call, so each check sees only the step just taken.
 */
#include "StationFixture.h"

#include "radio/IcomCommands.h"
#include "radio/RadioTexts.h"
#include "support/FakeIcomRadio.h"
#include "tracker/StartupMessages.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace velkora;
using namespace velkora::radio;
using testsupport::FakeIcomRadio;

namespace {

// The hex text starts with FEFE, then the radio's address in characters 4–5 and the command byte
// in characters 8–9; the frame filters in the tests below rely on those places.
QString frame(int address, const QByteArray &command)
{
    return icom::hexText(icom::frame(std::uint8_t(address), command));
}
QString frequencyFrame(int address, double kHz) { return frame(address, "\x05" + icom::frequencyBytes(kHz)); }
// Turns each int into one byte, so commands can be written as byte lists.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b += char(v);
    return b;
}

// RS-44 has the downlink above the uplink through an inverting transponder, AO-73 is the reverse,
// and SO-50 is an FM entry.
const QStringList kDoppler{"; test entries", "RS-44,435640.000,145965.000,USB,LSB,REV,0,0",
                           "AO-73,145960.000,435140.000,USB,LSB,REV,0,0", "SO-50,436795.000,145850.000,FM,FM,NOR,0,0"};

} // namespace

class IcomStationTest : public StationFixture {
protected:
    FakeIcomRadio bus{peer};

    // The TRX file names the brand, so each test drives an Icom.
    IcomStationTest() : StationFixture(kDoppler) { write(data("TRX.SQF"), {"Icom"}); }

    int satellite(const char *name) const { return session.elements.indexOf(name); }

    // The model file holds the model name and the two band codes that follow 07 in the frames; the
    // parameter file holds the baud rate and the pair of addresses. open() then starts the station
    // with them.
    void start(const QString &model, const QString &addresses = "$60,$60")
    {
        write(data("IcomName.SQF"), {model, "$D1", "$D0"});
        write(data("IcomPar.SQF"), {"19200", addresses});
        open();
    }

    // RS-44 tracked on an IC-910H at $60 past its priming ticks; the frames so far are dropped.
    void trackRs44()
    {
        bus.addRadio(0x60, 435600, 145900);
        start("IC-910H");
        station->prepareMainSatellite(satellite("RS-44"));
        tick(1.0);
        tick(1.0);
        bus.newFrames();
    }

    // A retune of a satellite radio at one address: main band, receive, sub band, transmit, main band.
    static QStringList retune(int address, double rx, double tx)
    {
        // The sequence always ends by selecting the main band again.
        return {frame(address, bytes({0x07, 0xD0})), frequencyFrame(address, rx), frame(address, bytes({0x07, 0xD1})),
                frequencyFrame(address, tx), frame(address, bytes({0x07, 0xD0}))};
    }
};

TEST_F(IcomStationTest, OpeningPrimingAndOneRetune)
{
    bus.addRadio(0x60, 435600, 145900);
    start("IC-910H");
    ASSERT_TRUE(station->portOpen());
    EXPECT_EQ(bus.newFrames(), QStringList{frame(0x60, bytes({0x1A, 0x07, 0x01}))}); // satellite mode on

    station->prepareMainSatellite(satellite("RS-44"));
    // Band check: the receive band is read, and it holds the downlink band already.
    EXPECT_EQ(bus.newFrames(), QStringList({frame(0x60, bytes({0x07, 0xD0})), frame(0x60, bytes({0x03}))}));

    // At 1 km/s, 435640 / 299792.458 is 1.4531, giving -1.453 kHz on the downlink; 145965 /
    // 299792.458 is 0.4869, giving +0.487 kHz on the uplink.
    tick(1.0); // downlink -1.453 kHz, uplink +0.487 kHz
    EXPECT_EQ(bus.newFrames(), retune(0x60, 435638.547, 145965.487));
    EXPECT_DOUBLE_EQ(bus.radio(0x60).bands[0].kHz, 435638.547);
    EXPECT_DOUBLE_EQ(bus.radio(0x60).bands[1].kHz, 145965.487);
    EXPECT_EQ(station->panel().firstLine, " 435638.547  145965.487   ");

    tick(1.0); // second tick: modes, then the dial read-back; nothing changed, nothing sent
    // Command 06 sets USB (01) on the main band and LSB (00) on the sub band. Then 04 reads the
    // mode and 03 the frequency back; with nothing changed, no new frequency is sent.
    EXPECT_EQ(bus.newFrames(),
              QStringList({frame(0x60, bytes({0x07, 0xD0})), frame(0x60, bytes({0x06, 0x01})),
                           frame(0x60, bytes({0x07, 0xD1})), frame(0x60, bytes({0x06, 0x00})),
                           frame(0x60, bytes({0x07, 0xD0})), frame(0x60, bytes({0x04})), frame(0x60, bytes({0x03}))}));
    EXPECT_EQ(bus.radio(0x60).bands[0].mode, 0x01);
    EXPECT_EQ(bus.radio(0x60).bands[1].mode, 0x00);
    EXPECT_EQ(waiter.timeouts, 0); // every command was answered

    const DataLineFrequencies line = station->dataLineFrequencies();
    EXPECT_DOUBLE_EQ(line.downlinkKHz, 435638.547);
    EXPECT_EQ(line.uplinkMode, "LSB");
}

TEST_F(IcomStationTest, TurnedDialMovesThePassbandAndTheNextTickFollows)
{
    trackRs44();

    // The tick that reads the new dial frequency only turns it into a 1000 Hz offset. The retune
    // follows on the next tick.
    bus.setMainBand(0x60, 435639.547); // the operator turns the knob up 1 kHz
    tick(1.0);
    EXPECT_EQ(bus.newFrames(), QStringList({frame(0x60, bytes({0x04})), frame(0x60, bytes({0x03}))}));
    EXPECT_EQ(station->engine().state().passbandOffsetHz, 1000);

    tick(1.0); // inverting transponder: the uplink goes down by as much
    QStringList expected{frame(0x60, bytes({0x04})), frame(0x60, bytes({0x03}))};
    expected << retune(0x60, 435639.547, 145964.487);
    EXPECT_EQ(bus.newFrames(), expected);
}

TEST_F(IcomStationTest, ModeChangedOnTheRadioIsAdopted)
{
    trackRs44();

    // With LSB read from the radio, the inverting transponder makes the uplink USB, and both modes
    // are sent.
    bus.setMainBand(0x60, 435638.547, 0x00); // LSB set on the radio
    tick(1.0);
    EXPECT_EQ(station->active().downlinkMode, "LSB");
    EXPECT_EQ(station->active().uplinkMode, "USB"); // inverting transponder
    const QStringList frames = bus.newFrames();
    EXPECT_TRUE(frames.contains(frame(0x60, bytes({0x06, 0x00}))));
    EXPECT_TRUE(frames.contains(frame(0x60, bytes({0x06, 0x01}))));
    EXPECT_FALSE(station->cwOn());
}

TEST_F(IcomStationTest, BandCheckExchangesMainAndSub)
{
    bus.addRadio(0x60, 145900, 435600);
    start("IC-9100");
    bus.newFrames();
    station->prepareMainSatellite(satellite("RS-44"));
    EXPECT_EQ(bus.newFrames(), QStringList({frame(0x60, bytes({0x07, 0xD0})), frame(0x60, bytes({0x03})),
                                            frame(0x60, bytes({0x07, 0xB0}))}));
    EXPECT_DOUBLE_EQ(bus.radio(0x60).bands[0].kHz, 435600);
}

TEST_F(IcomStationTest, BandCheckReadsTheReceiveBandWhateverBandIsSelected)
{
    bus.addRadio(0x60, 435600, 145900);
    bus.selectBand(0x60, 1); // the operator left the controls on the sub band
    start("IC-910H");
    bus.newFrames();
    station->prepareMainSatellite(satellite("RS-44"));
    EXPECT_EQ(bus.newFrames(), QStringList({frame(0x60, bytes({0x07, 0xD0})), frame(0x60, bytes({0x03}))}));
    tick(1.0);
    EXPECT_EQ(bus.newFrames(), retune(0x60, 435638.547, 145965.487));
    EXPECT_DOUBLE_EQ(bus.radio(0x60).bands[0].kHz, 435638.547);
    EXPECT_DOUBLE_EQ(bus.radio(0x60).bands[1].kHz, 145965.487);
}

TEST_F(IcomStationTest, AFrequencyTheRadioMissedIsNoTurnOfTheDial)
{
    // After a spell of missed frequencies the radio's dial still holds the last
    // one it took; reading that back must leave the passband where it was.
    struct Case {
        FakeIcomRadio::Behaviour behaviour;
        int ticks;
    } cases[] = {{FakeIcomRadio::Behaviour::Silent, 5},
                 {FakeIcomRadio::Behaviour::Garbage, 5},
                 {FakeIcomRadio::Behaviour::RefuseFrequencies, 2}}; // fewer refusals than end CAT
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.behaviour));
        trackRs44();
        bus.setBehaviour(c.behaviour);
        for (int i = 1; i <= c.ticks; ++i)
            tick(1.0 + 0.5 * i); // the Doppler shift moves on
        bus.setBehaviour(FakeIcomRadio::Behaviour::Normal);
        tick(4.0);
        tick(4.0);
        EXPECT_EQ(station->engine().state().passbandOffsetHz, 0);
        EXPECT_NEAR(bus.radio(0x60).bands[0].kHz, 435640 + nearestHz(-4.0 * 435640 / kSpeedOfLightKmS), 1e-6);
        EXPECT_TRUE(station->catOn());
        EXPECT_TRUE(dialogs.shown.empty());
        bus.newFrames();
    }
}

TEST_F(IcomStationTest, RefusedFrequenciesAreReportedOnceAndEndCatAsForALostRadio)
{
    trackRs44();
    bus.setBehaviour(FakeIcomRadio::Behaviour::RefuseFrequencies);
    // Six refused ticks end CAT and show one message. Afterwards, ticks send nothing, and toggling
    // CAT reports the radio as lost instead of turning it on.
    for (int i = 1; i <= 6; ++i)
        tick(1.0 + 0.5 * i);
    EXPECT_FALSE(station->catOn());
    EXPECT_TRUE(station->radioLost());
    EXPECT_EQ(dialogs.texts(), QStringList{texts::kFrequenciesRefused});
    bus.newFrames();
    tick(5.0);
    EXPECT_TRUE(bus.newFrames().isEmpty());
    station->toggleCat();
    EXPECT_EQ(dialogs.texts(), QStringList({texts::kFrequenciesRefused, texts::kRadioLost}));
}

TEST_F(IcomStationTest, AFrequencyBeyondTheCommandIsNeverSentAndTheUserToldOnce)
{
    // Ten BCD digits end below 10 GHz; the uplink fits, the downlink does not.
    write(data(kDopplerFile), {"SO-50,10368100.000,2400100.000,USB,USB,NOR,0,0"});
    bus.addRadio(0x60, 435600, 145900);
    start("IC-9100");
    station->prepareMainSatellite(satellite("SO-50"));
    tick(0.5);
    tick(0.6);
    EXPECT_DOUBLE_EQ(bus.radio(0x60).bands[0].kHz, 435600); // the receive band untouched
    EXPECT_NEAR(bus.radio(0x60).bands[1].kHz, 2400100, 10);
    ASSERT_EQ(dialogs.texts().size(), 1);
    EXPECT_TRUE(dialogs.texts()[0].contains(QRegularExpression("^The frequency 1036\\d{4}\\.\\d{3} kHz cannot be sent")))
        << dialogs.texts()[0].toStdString();

    // With the converter's offset the same satellite is tuned.
    write(data(kDopplerFile), {"SO-50,10368100.000,2400100.000,USB,USB,NOR,10224000,0"});
    start("IC-9100");
    station->prepareMainSatellite(satellite("SO-50"));
    tick(0.5);
    EXPECT_NEAR(bus.radio(0x60).bands[0].kHz, 144100, 50);
    EXPECT_EQ(dialogs.texts().size(), 1);
}

TEST_F(IcomStationTest, TwoIcomsSwapRolesWithTheBandConfiguration)
{
    // A second radio is set up in the Radio2 folder so that the two addresses can act as separate
    // radios.
    write(data("Radio2/TRX_Semi.SQF"), {"None", "0", "+"});
    bus.addRadio(0x60, 435600, 145900);
    bus.addRadio(0x62, 435600, 145900);
    start("IC-910H", "$60,$62");
    // Collects the address of each 05 frequency frame in the order sent. A VU entry tunes $60
    // first, and a UV entry $62 first.
    auto frequencyTargets = [this] {
        QStringList targets;
        for (const QString &f : bus.newFrames())
            if (f.mid(8, 2) == "05")
                targets << f.mid(4, 2);
        return targets;
    };
    station->prepareMainSatellite(satellite("RS-44")); // VU
    tick(1.0);
    EXPECT_EQ(frequencyTargets(), QStringList({"60", "62"}));
    station->prepareMainSatellite(satellite("AO-73")); // UV
    tick(1.0);
    EXPECT_EQ(frequencyTargets(), QStringList({"62", "60"}));
}

TEST_F(IcomStationTest, ReplyFromAnotherAddressIsIgnoredAndTheTickSends)
{
    trackRs44();
    bus.answerAs(0x58);
    tick(2.0);
    const QStringList frames = bus.newFrames();
    // Replies from address $58 are ignored, yet the tick still sends the frequency for 2 km/s and
    // CAT stays on.
    EXPECT_TRUE(frames.contains(frequencyFrame(0x60, nearestHz(435640 - 2 * 435640 / kSpeedOfLightKmS))));
    EXPECT_TRUE(station->catOn());
}

TEST_F(IcomStationTest, RadioThatDisappearsSwitchesCatOffForGood)
{
    trackRs44();
    // With the peer closed, CAT goes off for good. The panel still shows frequencies, and every
    // attempt to turn CAT back on repeats the lost-radio message.
    peer.close();
    tick(2.0);
    EXPECT_FALSE(station->catOn());
    EXPECT_TRUE(station->radioLost());
    EXPECT_FALSE(station->panel().firstLine.trimmed().isEmpty()); // the display goes on
    station->toggleCat();
    station->toggleCat();
    EXPECT_FALSE(station->catOn());
    EXPECT_EQ(dialogs.texts(), QStringList({texts::kRadioLost, texts::kRadioLost}));
}

TEST_F(IcomStationTest, SingleReceiverSendsNothingWhileTransmitting)
{
    bus.addRadio(0x60, 435600, 145900);
    start("IC-706MKIIG");
    EXPECT_EQ(bus.newFrames(), QStringList()); // no satellite mode on this model
    station->prepareMainSatellite(satellite("RS-44"));
    bus.newFrames();
    tick(1.0);
    // This model gets no satellite-mode frame. Each tick reads 15 02 first and selects bands with
    // 07 00 and 07 01 instead of D0 and D1.
    EXPECT_EQ(bus.newFrames(), QStringList({frame(0x60, bytes({0x15, 0x02})), frame(0x60, bytes({0x07, 0x00})),
                                            frequencyFrame(0x60, 435638.547), frame(0x60, bytes({0x07, 0x01})),
                                            frequencyFrame(0x60, 145965.487), frame(0x60, bytes({0x07, 0x00}))}));
    tick(1.0);
    bus.newFrames();
    bus.setTransmitting(0x60, true);
    tick(2.0);
    // While the radio transmits, no frequency frame (05) is sent.
    for (const QString &f : bus.newFrames())
        EXPECT_NE(f.mid(8, 2), "05") << f.toStdString();
}

TEST_F(IcomStationTest, WindowCloseSendsReceiveAndSatelliteModeOff)
{
    bus.addRadio(0x60, 435600, 145900);
    start("IC-910H");
    bus.newFrames();
    // Closing the window sends 1C 00 00, then satellite mode off, before the link is closed.
    station->closeDown(tracker::QuitPath::WindowClose);
    station->catOffAtQuit();
    station->closeCatLink();
    EXPECT_EQ(bus.newFrames(), QStringList({frame(0x60, bytes({0x1C, 0x00, 0x00})), frame(0x60, bytes({0x1A, 0x07, 0x00}))}));
    EXPECT_FALSE(station->catOn());
    EXPECT_FALSE(station->portOpen());
}

TEST_F(IcomStationTest, PortThatCannotOpenIsReportedAndSetToNone)
{
    write(session.folders.settingsRoot + "ComPorts.SQF", {"5,/dev/velkora-no-such-port"});
    start("IC-910H");
    EXPECT_FALSE(station->portOpen());
    // The port that failed to open is set to 0. The Doppler display still runs without a radio.
    EXPECT_EQ(session.station.radio1Port, 0);
    ASSERT_EQ(dialogs.texts().size(), 1);
    EXPECT_TRUE(dialogs.texts()[0].startsWith(tracker::messages::radioPortUnavailable(5, 1) +
                                              "\n\ncannot open COM5 (/dev/velkora-no-such-port, line 1 of " +
                                              session.folders.settingsRoot))
        << dialogs.texts()[0].toStdString();
    station->prepareMainSatellite(satellite("RS-44"));
    tick(1.0);
    EXPECT_EQ(station->panel().firstLine, " 435638.547  145965.487   ");
}

TEST_F(IcomStationTest, MalformedPortMapLineIsNamedInsteadOfTheGenericMessage)
{
    write(session.folders.settingsRoot + "ComPorts.SQF", {"5,/dev/ttyUSB0", "x,/dev/foo"});
    start("IC-910H");
    EXPECT_FALSE(station->portOpen());
    // The message names the bad line of the port map and the reason, not the generic port message.
    EXPECT_EQ(dialogs.texts(), QStringList{"COM5 could not be opened: " +
                                           QDir::cleanPath(session.folders.settingsRoot + "ComPorts.SQF") +
                                           ", line 2 \"x,/dev/foo\": \"x\" is not a port number (1 or more)"});
}

TEST_F(IcomStationTest, Ic9700TunesTwoMetres70CentimetresAnd23CentimetresWithItsOwnCommands)
{
    write(data(kDopplerFile), {"RS-44,145950.000,435100.000,USB,LSB,REV,0,0",
                               "AO-73,435100.000,145950.000,CW,CW,NOR,0,0",
                               "SO-50,1296100.000,435100.000,FM,FMN,NOR,0,0"});
    bus.addRadio(0xA2, 145900, 435600);
    start("IC-9700", "$A2,$A2");
    // Satellite mode on, as on the IC-9100.
    EXPECT_EQ(bus.newFrames(), QStringList{frame(0xA2, bytes({0x16, 0x5A, 0x01}))});

    struct Case {
        const char *satellite;
        QByteArray downlinkMode, uplinkMode; // mode bytes after 06
    };
    // CW and FM modes take a second byte after the mode: 01 for CW, 01 for the FM downlink and 02
    // for the FMN uplink.
    for (const Case &c : {Case{"RS-44", bytes({0x01}), bytes({0x00})}, Case{"AO-73", bytes({0x03, 0x01}), bytes({0x03, 0x01})},
                          Case{"SO-50", bytes({0x05, 0x01}), bytes({0x05, 0x02})}}) {
        SCOPED_TRACE(c.satellite);
        select(c.satellite);
        tick(1.0);
        tick(1.0);
        const QStringList frames = bus.newFrames();
        const TuningState &s = station->engine().state();
        // The radio decodes the ten BCD digits to what the tracker tuned, the 23-cm band's GHz digit included.
        const FakeIcomRadio::Radio radio = bus.radio(0xA2);
        EXPECT_NEAR(radio.bands[0].kHz, s.rxKHz, 0.0005);
        EXPECT_NEAR(radio.bands[1].kHz, s.txKHz, 0.0005);
        EXPECT_TRUE(frames.contains(frame(0xA2, "\x06" + c.downlinkMode))) << frames.join(" ").toStdString();
        EXPECT_TRUE(frames.contains(frame(0xA2, "\x06" + c.uplinkMode))) << frames.join(" ").toStdString();
        EXPECT_TRUE(frames.contains(frame(0xA2, bytes({0x07, 0xD1})))); // the sub band transmits
    }
    EXPECT_GT(bus.radio(0xA2).bands[0].kHz, 1290000); // the last case left the radio on 23 cm
    // On this model, satellite mode is switched with 16 5A: 01 turns it on and 00 turns it off.
    station->satelliteModeOff();
    EXPECT_TRUE(bus.newFrames().contains(frame(0xA2, bytes({0x16, 0x5A, 0x00}))));
}
