#include "support/FakeYaesuRadio.h"

#include "platform/SettingsFile.h"
#include "radio/RadioStation.h"
#include "StationTesting.h"
#include "support/DialogRecorder.h"
#include "support/SampleElements.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace velkora;
using namespace velkora::radio;
using testsupport::FakeYaesuRadio;

namespace {

// Plain delays pass at once; waits for a reply last until it is there or the time is up.
struct TestWaiter : platform::Waiter {
    void wait(int milliseconds, const std::function<bool()> &done) override
    {
        if (!done)
            return;
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        while (!done() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
};

const QStringList kDoppler{"; test entries", "RS-44,435640.000,145965.000,USB,LSB,REV,0,0"};

} // namespace

class YaesuStationTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    testsupport::PtyPeer peer;
    FakeYaesuRadio radio{peer};
    tracker::TrackerSession session;
    testsupport::DialogRecorder dialogs;
    TestWaiter waiter;
    std::unique_ptr<RadioStation> station;

    YaesuStationTest()
    {
        session.folders.settingsRoot = dir.path() + "/";
        session.folders.dataFolder = dir.path() + "/data/";
        QDir().mkpath(session.folders.dataFolder + "Radio2");
        for (RadioSettingsFile &file : RadioStation(session, dialogs, waiter).settingsReaders())
            QFile::copy(VELKORA_SOURCE_DIR "/data/settings/Velkora/" + QString(file.fileName), data(file.fileName));
        write(session.folders.settingsRoot + "ComPorts.SQF", {"5," + peer.slavePath()});
        write(data(kDopplerFile), kDoppler);
        write(data("TRX.SQF"), {"Yaesu"});
        write(data("YaesuPar.SQF"), {"$11", "$21", "4800", "FT-847"});
        session.station.radio1Port = 5;
        session.station.catDelayMs = 30;
        session.switches.catControl.current = true;
        session.switches.radioSatelliteMode = true;
        testsupport::readSampleElements(session.elements);
    }

    QString data(const QString &file) const { return session.folders.dataFolder + file; }
    static void write(const QString &path, const QStringList &lines) { platform::SettingsWriter(path).list(lines).commit(); }
    void tick(double rangeRate) { tickStation(*station, rangeRate); }

    void start()
    {
        station = std::make_unique<RadioStation>(session, dialogs, waiter);
        openStation(*station, session.folders.dataFolder);
        station->announceCatAtStart();
    }

    // RS-44 tracked past its priming ticks; the commands so far are dropped.
    void trackRs44()
    {
        start();
        station->prepareMainSatellite(session.elements.indexOf("RS-44"));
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
    EXPECT_EQ(radio.newCommands(), QStringList({"0000000000", "000000004E"}));
    EXPECT_TRUE(radio.state().satelliteMode);

    station->prepareMainSatellite(session.elements.indexOf("RS-44"));
    tick(1.0); // downlink 435638.547, uplink 145965.487: to the nearest 10 Hz
    EXPECT_EQ(radio.newCommands(), QStringList({"4356385511", "1459654921"}));
    EXPECT_DOUBLE_EQ(radio.state().kHz[FakeYaesuRadio::SatelliteTx], 145965.49);

    tick(1.0); // modes with the satellite opcodes, then the receive dial read back: unchanged
    EXPECT_EQ(radio.newCommands(), QStringList({"0100000017", "0000000027", "0000000013"}));
    EXPECT_EQ(radio.state().mode[FakeYaesuRadio::SatelliteRx], 0x01);
    EXPECT_EQ(radio.state().mode[FakeYaesuRadio::SatelliteTx], 0x00);
}

TEST_F(YaesuStationTest, TurnedDialMovesThePassbandAndTheNextTickFollows)
{
    trackRs44();
    radio.setVfo(FakeYaesuRadio::SatelliteRx, 435639.55, 0x01); // the knob turned up 1.003 kHz
    tick(1.0);
    EXPECT_EQ(radio.newCommands(), QStringList({"0000000013"}));
    EXPECT_NEAR(station->engine().state().passbandOffsetHz, 1003, 0.5);

    tick(1.0); // inverting transponder: the uplink goes down by as much
    EXPECT_EQ(radio.newCommands(), QStringList({"0000000013", "4356395511", "1459644821"}));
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
    EXPECT_EQ(radio.newCommands(), QStringList({"0000000000"}));
    station->prepareMainSatellite(session.elements.indexOf("RS-44"));
    tick(1.0);
    EXPECT_EQ(radio.newCommands(), QStringList({"4356385501"}));
    tick(1.0);
    EXPECT_EQ(radio.newCommands(), QStringList({"0100000007", "0000000027", "0000000003"}));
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
        EXPECT_EQ(radio.newCommands(), QStringList({"000000008E", "8080808080"})) << int(path);
        EXPECT_FALSE(radio.state().catOn);
    }
}
