// The tone bytes of every radio, as the radio at the far end of the line gets
// them: tone 1 when SO-50 (67.0 and 74.4 Hz) is chosen with "T1" (at once
// with CAT off, after the modes when CAT on primes the radio), tone 2 at the
// "T" switch's next step and tone off at the one after.

#include "StationFixture.h"

using namespace velkora;
using namespace velkora::radio;

class ToneStationTest : public StationFixture {
protected:
    ToneStationTest()
        : StationFixture({"SO-50,436795.000,145850.000,FM,FM,NOR,0,0", "RS-44,435640.000,145965.000,USB,LSB,REV,0,0"})
    {
        session.switches.subTone.current = true;
    }

    // What reaches the radio while the action runs.
    template <typename Action> QByteArray sent(Action action)
    {
        const qsizetype before = peer.receivedOnceQuiet().size();
        action();
        return peer.receivedOnceQuiet().mid(before);
    }
};

TEST_F(ToneStationTest, ToneBytesOfEveryRadio)
{
    const auto hex = [](const char *text) { return QByteArray::fromHex(text); };
    const struct {
        const char *brand, *file;
        QStringList parameters;
        QByteArray on, second, off; // empty: nothing of the kind reaches the radio
        QByteArray never;           // a tone command that must not appear
    } cases[] = {
        {"Yaesu", "YaesuPar.SQF", {"$11", "$21", "4800", "FT-847"},
         hex("4A0000002A 3F0000002B"), hex("3E0000002B"), hex("8A0000002A"), {}},
        {"Yaesu", "YaesuPar.SQF", {"$1E", "$2E", "4800", "FT-736R"},
         hex("000000004A 3E000000FA"), hex("1B000000FA"), hex("000000008A"), {}},
        {"Yaesu", "YaesuPar.SQF", {"$01", "$01", "4800", "FT-817"},
         hex("0000000081 4A0000000A 067006700B 0000000081"), hex("0000000081 074407440B 0000000081"),
         hex("0000000081 8A0000000A 0000000081"), {}},
        {"Icom", "IcomName.SQF", {"IC-910H", "$D1", "$D0"},
         hex("FEFE600007D1FD FEFE60001B010670FD FEFE6000164301FD"), hex("FEFE60001B010744FD FEFE6000164301FD"),
         hex("FEFE600007D1FD FEFE6000164300FD FEFE600007D0FD"), {}},
        {"Icom", "IcomName.SQF", {"IC-9100", "$D1", "$D0"},
         hex("FEFE60001B00000670FD FEFE6000164201FD"), hex("FEFE60001B00000744FD FEFE6000164201FD"),
         hex("FEFE6000164200FD"), {}},
        {"Icom", "IcomName.SQF", {"IC-9700", "$D1", "$D0"},
         hex("FEFE60001B00000670FD FEFE6000164201FD"), hex("FEFE60001B00000744FD FEFE6000164201FD"),
         hex("FEFE6000164200FD"), {}},
        {"Icom", "IcomName.SQF", {"IC-821H", "$D0", "$D1"}, {}, {}, {}, hex("1B")},
        {"Kenwood", "KenwoodPar.SQF", {"TS-2000", "9600", "0", "TraceOff"}, "TO1;TN01;", "TN03;", "TO0;", "TN39;"},
        {"Kenwood", "KenwoodPar.SQF", {"TS-790", "4800", "0", "TraceOff"},
         "DC0;TO1;TN01;DC1;", "DC0;TN03;DC1;", "DC0;TO0;DC1;TN39;", {}},
        {"Kenwood", "KenwoodPar.SQF", {"Others", "9600", "0", "TraceOff"}, {}, {}, {}, "TO"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.parameters.first().toStdString() + " " + c.parameters.value(3).toStdString());
        session.switches.subTone.current = true; // "T1"
        session.switches.catControl.current = false; // no priming: the tone goes out at once
        write(data("TRX.SQF"), {c.brand});
        write(data(c.file), c.parameters);
        start();
        ASSERT_TRUE(station->portOpen()) << dialogs.texts().join(' ').toStdString();
        const QByteArray on = sent([&] { select("SO-50"); });
        EXPECT_EQ(station->toneLabel(), "T1");
        const QByteArray second = sent([&] { station->stepTone(); });
        EXPECT_EQ(station->toneLabel(), "T2");
        const QByteArray off = sent([&] { station->stepTone(); });
        EXPECT_EQ(station->toneLabel(), "T0");
        EXPECT_TRUE(on.contains(c.on)) << on.toHex().toStdString();
        EXPECT_TRUE(second.contains(c.second)) << second.toHex().toStdString();
        EXPECT_TRUE(off.contains(c.off)) << off.toHex().toStdString();
        if (c.second.isEmpty()) {
            EXPECT_TRUE(second.isEmpty()) << second.toHex().toStdString();
        }
        if (!c.never.isEmpty()) {
            EXPECT_FALSE((on + second + off).contains(c.never)) << (on + second + off).toHex().toStdString();
        }
        station->closeCatLink();
    }
}

TEST_F(ToneStationTest, Ft847GetsTheToneAfterTheModes)
{
    write(data("TRX.SQF"), {"Yaesu"});
    write(data("YaesuPar.SQF"), {"$11", "$21", "4800", "FT-847"});
    start();
    ASSERT_TRUE(station->portOpen()) << dialogs.texts().join(' ').toStdString();
    // Chosen with CAT on, the satellite's tone waits for the priming.
    EXPECT_FALSE(sent([&] { select("SO-50"); }).contains(QByteArray::fromHex("4A0000002A")));
    const QByteArray primed = sent([&] {
        tick(1.0);
        tick(1.0);
    });
    QStringList commands;
    for (qsizetype i = 0; i + 5 <= primed.size(); i += 5)
        commands << QString(primed.mid(i, 5).toHex().toUpper());
    // FM on both sides of the satellite VFOs, then tone on, then its frequency.
    const qsizetype downMode = commands.indexOf("0800000017"), upMode = commands.indexOf("0800000027");
    const qsizetype toneOn = commands.indexOf("4A0000002A"), toneFrequency = commands.indexOf("3F0000002B");
    ASSERT_GE(downMode, 0) << commands.join(' ').toStdString();
    ASSERT_GE(upMode, 0) << commands.join(' ').toStdString();
    EXPECT_GT(toneOn, std::max(downMode, upMode)) << commands.join(' ').toStdString();
    EXPECT_EQ(toneFrequency, toneOn + 1) << commands.join(' ').toStdString();
}

TEST_F(ToneStationTest, WithCatOffTheToneGoesOutWhenTheSatelliteIsChosen)
{
    write(data("TRX.SQF"), {"Yaesu"});
    write(data("YaesuPar.SQF"), {"$11", "$21", "4800", "FT-847"});
    session.switches.catControl.current = false;
    open();
    ASSERT_TRUE(station->portOpen()) << dialogs.texts().join(' ').toStdString();
    EXPECT_TRUE(sent([&] { select("SO-50"); }).contains(QByteArray::fromHex("4A0000002A 3F0000002B")));
}
