// The serial layer against a pseudo-terminal peer standing in for a radio.

#include "platform/serial/SerialPort.h"
#include "support/PtyPeer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace velkora::platform;
using velkora::testsupport::PtyPeer;

namespace {

class SerialPortTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QFile map(m_root.filePath("ComPorts.SQF"));
        ASSERT_TRUE(map.open(QIODevice::WriteOnly));
        map.write("; test ports\r\n7," + m_peer.slavePath().toLocal8Bit() + "\r\n9,/dev/velkora-no-such-device\r\n");
        map.close();
        m_port.setDeviceName("COM7");
    }

    // Polls the input count against the clock, as the callers do.
    qint64 waitForInput(qint64 count)
    {
        const QDeadlineTimer deadline(5000);
        while (m_port.inputCount() < count && !deadline.hasExpired())
            QThread::msleep(1);
        return m_port.inputCount();
    }

    int m_argc = 1;
    char m_name[12] = "test_serial";
    char *m_argv[1] = {m_name};
    QCoreApplication m_app{m_argc, m_argv}; // the ports' notifiers need one, as in the programs
    QTemporaryDir m_root;
    PtyPeer m_peer;
    SerialPort m_port{m_root.path()};
};

QByteArray everyByte()
{
    QByteArray bytes;
    for (int i = 0; i < 256; ++i)
        bytes += static_cast<char>(i);
    return bytes;
}

TEST_F(SerialPortTest, WritesEveryByteExactlyAndReadsTheReply)
{
    // A CI-V style peer: answers each complete frame (up to 0xFD) with OK.
    m_peer.setResponder([](QByteArray &unanswered) {
        QByteArray reply;
        qsizetype end;
        while ((end = unanswered.indexOf('\xfd')) >= 0) {
            unanswered.remove(0, end + 1);
            reply += QByteArray("\xfe\xfe\xe0\x94\xfb\xfd");
        }
        return reply;
    });
    m_port.setBaudRate(4800);
    m_port.setStopBits(2);
    m_port.open();
    ASSERT_TRUE(m_port.isOpen());

    const QByteArray frame("\xfe\xfe\x94\xe0\x05\x00\x00\x45\x45\x01\xfd", 11);
    m_port.write(frame);
    m_port.write(everyByte()); // holds 0x00 and an 0xFD: a second reply
    ASSERT_TRUE(m_peer.waitForReceived(frame.size() + 256));
    EXPECT_EQ(m_peer.received(), frame + everyByte());

    ASSERT_EQ(waitForInput(12), 12);
    EXPECT_EQ(m_port.readAll(), QByteArray("\xfe\xfe\xe0\x94\xfb\xfd\xfe\xfe\xe0\x94\xfb\xfd"));
    EXPECT_EQ(m_port.inputCount(), 0);
}

TEST_F(SerialPortTest, ClearInputDiscardsWhatIsWaiting)
{
    m_port.open();
    m_peer.send("stale reply");
    ASSERT_EQ(waitForInput(11), 11);
    m_port.clearInput();
    EXPECT_EQ(m_port.inputCount(), 0);
    m_peer.send("fresh");
    ASSERT_EQ(waitForInput(5), 5);
    EXPECT_EQ(m_port.readAll(), "fresh");
}

TEST_F(SerialPortTest, SilentDeviceLeavesNothingToRead)
{
    m_peer.setResponder([](QByteArray &unanswered) { return std::exchange(unanswered, {}); });
    m_peer.setSilent(true);
    m_port.open();
    m_port.write("FA;");
    ASSERT_TRUE(m_peer.waitForReceived(3));
    EXPECT_EQ(m_port.inputCount(), 0);
    EXPECT_EQ(m_port.readAll(), "");
}

TEST_F(SerialPortTest, LineSignalsDoNotFailWithoutModemLines)
{
    m_port.setRts(true); // before open: kept for the open
    m_port.open();
    EXPECT_NO_THROW({
        m_port.setDtr(true);
        m_port.setDtr(false);
        m_port.setRts(false);
        EXPECT_FALSE(m_port.cts());
    });
    m_port.write("still working");
    ASSERT_TRUE(m_peer.waitForReceived(13));
}

TEST_F(SerialPortTest, PortsThatCannotBeOpenedFailWithAReason)
{
    const struct {
        const char *name;
        const char *reasonPart;
    } cases[] = {
        {"COM9", "cannot open COM9 (/dev/velkora-no-such-device)"},
        {"COM0", "\"COM0\" is not a port name"},
        {"/dev/ttyS0", "\"/dev/ttyS0\" is not a port name"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        m_port.setDeviceName(c.name);
        try {
            m_port.open();
            ADD_FAILURE() << "opened";
        } catch (const SerialError &error) {
            EXPECT_NE(std::string(error.what()).find(c.reasonPart), std::string::npos) << error.what();
        }
        EXPECT_FALSE(m_port.isOpen());
        EXPECT_THROW(m_port.write("x"), SerialError);
        EXPECT_THROW(m_port.inputCount(), SerialError);
    }
}

TEST_F(SerialPortTest, BrokenPortMapFailsTheOpenNamingTheFile)
{
    QFile map(m_root.filePath("ComPorts.SQF"));
    ASSERT_TRUE(map.open(QIODevice::WriteOnly));
    map.write("7 /dev/ttyUSB0\r\n");
    map.close();
    try {
        m_port.open();
        ADD_FAILURE() << "opened";
    } catch (const SerialError &error) {
        EXPECT_EQ(std::string(error.what()).rfind("ComPorts.SQF: ", 0), 0u) << error.what();
    }
}

TEST_F(SerialPortTest, VanishedDeviceFailsReadsAndWrites)
{
    m_port.open();
    m_peer.close();
    EXPECT_THROW(m_port.inputCount(), SerialError);
    EXPECT_THROW(m_port.readAll(), SerialError);
    EXPECT_THROW(m_port.write("FA;"), SerialError);
}

TEST_F(SerialPortTest, PortCanBeClosedAndOpenedAgain)
{
    m_port.open();
    m_port.close();
    EXPECT_FALSE(m_port.isOpen());
    m_port.open();
    m_port.write("again");
    ASSERT_TRUE(m_peer.waitForReceived(5));
    EXPECT_EQ(m_peer.received(), "again");
}

} // namespace
