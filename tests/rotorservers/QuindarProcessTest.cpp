// The real quindar program over the real DDE layer with the simulated KCT
// card: one process serves the rotor topic and the CAT topic, a second copy
// leaves the card alone, and the CAT topic's "Close" sends the Yaesu CAT-off
// command before the program ends.

#include "ServerProcess.h"
#include "ServerProcessFixture.h"
#include "platform/dde/DdeConversation.h"

using namespace velkora;
using namespace velkora::rotorservers::test;

namespace {

class QuindarProcess : public ServerProcessFixture {
protected:
    QuindarProcess()
    {
        write("Flip.SQF", {"-", "-"});
        write("SatIni.SQF", {"520", "JN58SD", "11.58", "48.14", "0", "0", "2", "10", "N"});
        write("YaesuPar.SQF", {"$11", "$21", "57600", "FT-847"});
        write("KCT/KCTIni2.SQF", {"Yaesu;", "$3E0;", "A;", "B;", "5;", "2;", "2;", "0;", "9600;", "N;", "8;", "1;",
                                  "9600;", "N;", "8;", "1;"});
        write("KCT/IcomAddresses.SQF", {"$60", "$60"});
        write("KCT/KCTBin.SQF", {"5", "250", "5", "250"});
        write("KCT/Device.SQF", {"sim", tracePath(), "60", "60", "10", "5", "-"});
    }

    // The bytes written to one address, in order.
    QByteArray written(const QString &address) const
    {
        QByteArray bytes;
        for (const QStringList &l : trace())
            if (l[0] == "out" && l.value(1) == address)
                bytes.append(char(l.value(2).toInt(nullptr, 16)));
        return bytes;
    }
};

TEST_F(QuindarProcess, ServesTheRotorAndTheCatTopicInOneProcess)
{
    ServerProcess quindar("quindar", programs.path());
    ASSERT_TRUE(quindar.start());
    const QByteArray off = QByteArray(5, char(0x80));
    const QByteArray startCommands = off + QByteArray(5, '\0') + QByteArray::fromHex("000000000e");
    // The set-up writes three bytes to port A, then the Yaesu start commands.
    ASSERT_TRUE(waitUntil([&] { return written("03e2").size() >= 3 + 15; }, 5000));
    EXPECT_EQ(written("03e2").mid(3), startCommands);

    TrackerStandIn rotor;
    ASSERT_TRUE(rotor.link("quindar"));
    platform::dde::DdeConversation cat;
    ASSERT_TRUE(cat.connect("quindar", "CatServConv"));
    cat.execute("ClientOn");
    cat.execute("SF0145800.000 0435000.000");
    ASSERT_TRUE(waitUntil([&] { return written("03e2").size() >= 18 + 10; }, 5000));
    EXPECT_EQ(written("03e2").mid(18).toHex().toStdString(), "14580000114350000021");

    // A second Quindar ends at once and leaves the card alone.
    const qsizetype writes = written("03e0").size() + written("03e1").size() + written("03e2").size();
    QTemporaryDir elsewhere;
    ServerProcess second("quindar", elsewhere.path());
    second.start();
    EXPECT_TRUE(second.waitForEnd(5000));
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_EQ(written("03e0").size() + written("03e1").size() + written("03e2").size(), writes);

    rotor.send("100 030");
    ASSERT_TRUE(waitUntil([&] { return written("03e0").contains(char(0x05)); }, 5000)); // right and up

    cat.execute("Close");
    ASSERT_TRUE(quindar.waitForEnd(5000));
    EXPECT_EQ(written("03e2").right(5), off);
    EXPECT_EQ(written("03e0").right(1), QByteArray(1, '\0')); // the motors are off
    EXPECT_TRUE(QFile::exists(base() + "KCT/CatServPos.SQF"));
}

TEST_F(QuindarProcess, ALowBaseAddressIsRefusedAndNoAddressIsWritten)
{
    write("KCT/KCTIni2.SQF", {"Yaesu;", "$80;", "A;", "B;", "5;", "2;", "2;", "0;", "9600;", "N;", "8;", "1;",
                              "9600;", "N;", "8;", "1;"});
    ServerProcess quindar("quindar", programs.path());
    ASSERT_TRUE(quindar.start());
    const QString said = quindar.waitForMessage("$100");
    EXPECT_TRUE(said.contains(base() + "KCT/KCTIni2.SQF")) << said.toStdString();
    TrackerStandIn rotor;
    ASSERT_TRUE(rotor.link("quindar"));
    rotor.send("Close");
    ASSERT_TRUE(quindar.waitForEnd(5000));
    EXPECT_TRUE(written("0080").isEmpty() && written("0081").isEmpty());
    EXPECT_TRUE(written("03e0").isEmpty() && written("03e1").isEmpty()) << "the default address was written";
}

TEST_F(QuindarProcess, StartsAndStopsLeaveTheStoredPlaceAsItWas)
{
    expectStartsAndStopsKeepThePlace("quindar", "KCT/CatServPos.SQF");
}

} // namespace
