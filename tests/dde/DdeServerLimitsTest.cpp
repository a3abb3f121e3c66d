// A service survives its clients: a cap on connections, a time limit on a
// frame that does not arrive whole, and a listener that comes back.

#include "DdeTestSupport.h"

#include "platform/dde/DdeConversation.h"
#include "platform/dde/DdeFrame.h"
#include "platform/dde/DdeServer.h"

#include <QLocalSocket>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

#include <memory>
#include <vector>

using namespace velkora::ddetest;
using namespace velkora::platform;
using namespace velkora::platform::dde;

namespace {

class DdeServerLimitsTest : public DdeTest {
protected:
    QString socketPath() const { return socketFolder() + "/testserver.sock"; }

    std::unique_ptr<QLocalSocket> rawClient()
    {
        auto socket = std::make_unique<QLocalSocket>();
        socket->connectToServer(socketPath());
        EXPECT_TRUE(socket->waitForConnected());
        return socket;
    }

    static bool opensTopic(QLocalSocket &socket)
    {
        socket.write(encodeDdeFrame(DdeMessageType::Hello, {"Test"}));
        DdeFrameReader reader;
        DdeMessage message;
        return waitUntil([&] {
            reader.append(socket.readAll());
            return reader.next(message) == DdeFrameReader::Status::Message;
        }) && message.type == DdeMessageType::Welcome;
    }
};

class DdeServerProcessLimitsTest : public DdeServerLimitsTest {
protected:
    void SetUp() override { ASSERT_TRUE(m_server.isReady()); }
    ServerProcess m_server{"TestServer"};
};

TEST_F(DdeServerProcessLimitsTest, ConnectionsBeyondTheCapAreRefusedAndTheOthersServed)
{
    std::vector<std::unique_ptr<QLocalSocket>> idle;
    for (int i = 0; i < DdeServer::kMaxClients; ++i)
        idle.push_back(rawClient());

    DdeConversation late;
    EXPECT_FALSE(late.connect("TestServer", "Test"));
    EXPECT_EQ(late.errorString(), "service TestServer did not answer");
    // Every connection within the cap is still served.
    EXPECT_TRUE(opensTopic(*idle.front()));
    EXPECT_TRUE(opensTopic(*idle.back()));

    // One leaves; the next client gets its place.
    idle.pop_back();
    ASSERT_TRUE(waitUntil([&] { return late.connect("TestServer", "Test", 500); }));
    EXPECT_EQ(late.request("Value"), "initial");
}

TEST_F(DdeServerProcessLimitsTest, IncompleteFramesAreClosedIdleConnectionsKept)
{
    const QByteArray frame = encodeDdeFrame(DdeMessageType::Hello, {"Test"});
    auto stalled = rawClient();
    stalled->write(frame.left(6)); // a length and part of the payload
    // Keeps sending whole frames but ends each write inside the next one.
    auto trickling = rawClient();
    trickling->write(frame);
    // Large enough that one byte per turn of the loop cannot finish it in time.
    const QByteArray poke = encodeDdeFrame(DdeMessageType::Poke, {"Value", QByteArray(200000, 'x')});
    auto idle = rawClient();
    DdeConversation busy;
    ASSERT_TRUE(busy.connect("TestServer", "Test"));

    qsizetype sent = 0;
    ASSERT_TRUE(waitUntil(
        [&] {
            // One byte at a time: a frame that never gets anywhere.
            if (trickling->state() == QLocalSocket::ConnectedState && sent < poke.size()) {
                trickling->write(poke.mid(sent++, 1));
                trickling->flush();
            }
            busy.poke("Value", "alive");
            return stalled->state() == QLocalSocket::UnconnectedState &&
                   trickling->state() == QLocalSocket::UnconnectedState;
        },
        4 * DdeServer::kFrameTimeoutMs))
        << "stalled " << stalled->state() << ", trickling " << trickling->state() << " after " << sent;
    EXPECT_LT(sent, poke.size());
    // Connections without a pending frame stay.
    EXPECT_EQ(idle->state(), QLocalSocket::ConnectedState);
    EXPECT_TRUE(opensTopic(*idle));
    EXPECT_EQ(busy.request("Value"), "alive");
}

// Runs out of descriptors while clients connect: the toolkit closes the
// listening socket; the service says so once and listens again.
TEST_F(DdeServerLimitsTest, ListenerLostToDescriptorExhaustionComesBack)
{
    DdeServer server("InProcess", socketFolder());
    server.addTopic("Test");
    server.setItemText("Test", "Value", "here");
    ASSERT_TRUE(server.start());

    testing::internal::CaptureStderr();
    // Every descriptor but one taken; the next client takes that one, so the
    // service cannot accept it.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit tight = saved;
    tight.rlim_cur = std::min<rlim_t>(saved.rlim_cur, 256);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &tight), 0);
    std::vector<int> taken;
    for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
        taken.push_back(fd);
    ASSERT_FALSE(taken.empty());
    ::close(taken.back());
    taken.pop_back();
    {
        QLocalSocket client;
        client.connectToServer(socketFolder() + "/inprocess.sock");
        EXPECT_TRUE(client.waitForConnected(1000));
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
    }
    for (int fd : taken)
        ::close(fd);
    setrlimit(RLIMIT_NOFILE, &saved);

    // The client would block the event loop this server runs on, so a raw
    // socket opens the topic.
    const bool back = waitUntil([&] {
        QLocalSocket later;
        later.connectToServer(socketFolder() + "/inprocess.sock");
        return later.waitForConnected(200) && opensTopic(later);
    });
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(back);
    EXPECT_NE(errors.find("Data exchange service InProcess stopped listening"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("stopped listening", errors.find("stopped listening") + 1), std::string::npos) << errors;
}

} // namespace
