// The serial layer against a pseudo-terminal peer standing in for a radio.

#include "platform/serial/SerialPort.h"
#include "support/PtyLineSettings.h"
#include "support/PtyPeer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace velkora::platform;
using namespace velkora::platform::serial;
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
    const QString map = m_root.filePath("ComPorts.SQF");
    const struct {
        const char *name;
        QString reason;
    } cases[] = {
        {"COM9", "cannot open COM9 (/dev/velkora-no-such-device, line 3 of " + map + "): "},
        {"COM4", "cannot open COM4 (/dev/ttyS3, as " + map + " does not list port 4): "},
        {"COM0", "\"COM0\" is not a port name"},
        {"/dev/ttyS0", "\"/dev/ttyS0\" is not a port name"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        m_port.setDeviceName(c.name);
        try {
            m_port.open();
            if (QString(c.name) != "COM4") // a machine may have a fourth built-in port
                ADD_FAILURE() << "opened";
        } catch (const SerialError &error) {
            EXPECT_TRUE(error.message().startsWith(c.reason)) << error.what();
            EXPECT_FALSE(error.inPortMap());
            EXPECT_FALSE(m_port.isOpen());
            EXPECT_THROW(m_port.write("x"), SerialError);
            EXPECT_THROW(m_port.inputCount(), SerialError);
        }
    }
}

TEST_F(SerialPortTest, BrokenPortMapNamesFileLineAndFault)
{
    QFile map(m_root.filePath("ComPorts.SQF"));
    ASSERT_TRUE(map.open(QIODevice::WriteOnly));
    map.write("; adapters\r\n7,/dev/ttyUSB0\r\nx,/dev/foo\r\n");
    map.close();
    try {
        m_port.open();
        ADD_FAILURE() << "opened";
    } catch (const SerialError &error) {
        EXPECT_TRUE(error.inPortMap());
        EXPECT_EQ(error.message(), "COM7 could not be opened: " + map.fileName() +
                                       ", line 3 \"x,/dev/foo\": \"x\" is not a port number (1 or more)");
        // The program's advice to pick another port would not help here.
        EXPECT_EQ(portFailureText("Could not open COM7", error), error.message());
    }
    EXPECT_EQ(portFailureText("Could not open COM7", SerialError("cannot open COM7 (/dev/x): busy")),
              "Could not open COM7\n\ncannot open COM7 (/dev/x): busy");
}

// Stands in for a device path that stays the same while the device behind it
// comes and goes, as /dev/ttyUSB0 or a /dev/serial/by-id link does.
class UnpluggedDeviceTest : public SerialPortTest {
protected:
    void SetUp() override
    {
        SerialPortTest::SetUp();
        m_link = m_root.filePath("adapter");
        plugIn(m_peer);
        QFile map(m_root.filePath("ComPorts.SQF"));
        ASSERT_TRUE(map.open(QIODevice::WriteOnly));
        map.write("8," + m_link.toLocal8Bit() + "\r\n");
        map.close();
        m_port.setDeviceName("COM8");
        m_port.setReportHandler([this](const PortReport &report) { m_reports.push_back(report); });
    }

    void plugIn(const PtyPeer &peer)
    {
        QFile::remove(m_link);
        ASSERT_TRUE(QFile::link(peer.slavePath(), m_link));
    }

    // Runs the event loop until the condition holds or a generous deadline passes.
    bool runUntil(const std::function<bool()> &condition, int timeoutMs = 15000)
    {
        const QDeadlineTimer deadline(timeoutMs);
        while (!condition() && !deadline.hasExpired()) {
            QCoreApplication::processEvents();
            QThread::msleep(10);
        }
        return condition();
    }

    QString m_link;
    std::vector<PortReport> m_reports;
};

TEST_F(UnpluggedDeviceTest, WritesFindTheLossReportedOnceAndTheDeviceIsTakenBackOnTheSamePath)
{
    m_port.open();
    m_port.write("before");
    ASSERT_TRUE(m_peer.waitForReceived(6));

    m_peer.close();
    QFile::remove(m_link); // the path goes with the device, as /dev/ttyUSB0 does
    for (int i = 0; i < 50; ++i) { // a tuning loop that knows nothing of the loss
        EXPECT_NO_THROW(m_port.write("FA;"));
        EXPECT_EQ(m_port.inputCount(), 0);
        EXPECT_EQ(m_port.readAll(), "");
    }
    EXPECT_TRUE(m_port.isOpen());
    EXPECT_TRUE(m_port.deviceLost());
    ASSERT_TRUE(runUntil([&] { return !m_reports.empty(); }));
    EXPECT_FALSE(m_reports[0].present);
    EXPECT_TRUE(m_reports[0].text.startsWith("COM8 (" + m_link + ") has gone away (")) << m_reports[0].text.toStdString();

    PtyPeer replugged;
    plugIn(replugged);
    ASSERT_TRUE(runUntil([&] { return !m_port.deviceLost(); }));
    ASSERT_TRUE(runUntil([&] { return m_reports.size() == 2; }));
    EXPECT_TRUE(m_reports[1].present);
    EXPECT_EQ(m_reports[1].text, "COM8 (" + m_link + ") is back.");

    m_port.write("after");
    ASSERT_TRUE(replugged.waitForReceived(5));
    EXPECT_EQ(replugged.received(), "after");
    replugged.send("reply");
    EXPECT_EQ(waitForInput(5), 5);
}

TEST_F(UnpluggedDeviceTest, LossIsNoticedWithoutAnyWrite)
{
    bool ctsSeen = false;
    m_port.setCtsChangedHandler([&](bool) { ctsSeen = true; });
    m_port.open();
    m_peer.close();
    ASSERT_TRUE(runUntil([&] { return !m_reports.empty(); }));
    EXPECT_TRUE(m_port.deviceLost());
    EXPECT_EQ(m_reports.size(), 1u);
    EXPECT_FALSE(ctsSeen);

    // Closing gives the device up: no more attempts, nothing more reported
    // over more than one re-open period.
    m_port.close();
    PtyPeer replugged;
    plugIn(replugged);
    EXPECT_FALSE(runUntil([&] { return m_reports.size() > 1; }, 4000));
    EXPECT_FALSE(m_port.isOpen());
}

TEST_F(SerialPortTest, CloseSendsTheLastBytesThenRestoresTheEarlierSettings)
{
    // The line's settings as the device had them, read through the peer's end.
    const int master = velkora::testsupport::ptyMasterOf(m_peer.slavePath());
    ASSERT_GE(master, 0);
    const auto outputSpeed = [master] {
        termios line{};
        return tcgetattr(master, &line) == 0 ? cfgetospeed(&line) : speed_t(-1);
    };
    const speed_t earlier = outputSpeed();
    ASSERT_NE(earlier, B1200);
    m_port.setBaudRate(1200);
    m_port.open();
    ASSERT_EQ(outputSpeed(), B1200);

    // A long tail of commands written just before close, as the CAT off at quit.
    QByteArray last;
    for (int i = 0; i < 64; ++i)
        last += everyByte();
    m_port.write(last);
    m_port.close();
    EXPECT_EQ(m_peer.receivedOnceQuiet(), last);
    EXPECT_EQ(outputSpeed(), earlier);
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
