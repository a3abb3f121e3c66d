// The client in this process, the test server in another, over the real layer.

#include "DdeTestSupport.h"

#include "platform/dde/DdeConversation.h"
#include "platform/dde/DdeServer.h"

#include <QFile>

using namespace velkora::ddetest;
using velkora::platform::dde::DdeConversation;
using velkora::platform::dde::DdeServer;

namespace {

// Runs a DdeConversation client in this process against a test server that ServerProcess starts as
// a separate process under the service "TestServer", and checks both what the client gets back and
// the event lines the server prints. Each test gets a fresh fixture: the server member is built
// before SetUp runs, and SetUp stops the test if the server never became ready. Tests connect,
// send execute, poke, request and advise calls, then compare the server's event list or the
// client's results and error strings. Several tests kill the server, then check that later calls
// yield no value and that the disconnect handler has been called exactly once. The last test uses
// the plain DdeTest fixture, so no server runs there.
class DdeTwoProcessTest : public DdeTest {
protected:
    // When the server failed to start, every line it printed becomes the failure message,
    // including a "failed:" line with the server's own reason.
    void SetUp() override { ASSERT_TRUE(m_server.isReady()) << m_server.events().join('\n').toStdString(); }

    // Members are built in the order they are declared, so the server process exists before the
    // client, and the client is destroyed first.
    ServerProcess m_server{"TestServer"};
    DdeConversation m_client;
};

TEST_F(DdeTwoProcessTest, ExecuteAndPokeArriveInOrderOnTheTopic)
{
    // Service, topic and item names are compared without case.
    ASSERT_TRUE(m_client.connect("testSERVER", "test"));
    // The server joins the lines of a macro with '|' and prints them after "execute:", so this
    // call becomes the event "execute:005 013".
    m_client.execute("005 013");
    m_client.poke("Value", "GA:123");
    // The CR LF splits the macro into two lines, which the server prints joined as "first|second".
    m_client.execute("first\r\nsecond");
    // An empty macro still reaches the server and is reported as a bare "execute:".
    m_client.execute("");
    // A Latin-1 é checks that a character outside ASCII arrives unchanged.
    m_client.execute(QString::fromLatin1("caf\xe9"));
    // The server reports from its own process, so the test waits for six lines: "open" from
    // connect, plus one line for each of the five calls.
    ASSERT_TRUE(m_server.waitForEvents(6));
    EXPECT_EQ(m_server.events(), (QStringList{"open", "execute:005 013", "poke:Value=GA:123", "execute:first|second",
                                              "execute:", QString::fromLatin1("execute:caf\xe9")}));
}

TEST_F(DdeTwoProcessTest, RequestReturnsTheLastValue)
{
    ASSERT_TRUE(m_client.connect("TestServer", "Test"));
    // The server set "Value" to "initial" before it started serving.
    EXPECT_EQ(m_client.request("Value"), "initial");
    EXPECT_EQ(m_client.request("Empty"), ""); // registered, not yet published
    // Item names ignore case, so "value", "Value" and "VALUE" are one item and the later poke
    // wins.
    m_client.poke("value", "first");
    m_client.poke("Value", "second");
    EXPECT_EQ(m_client.request("VALUE"), "second");

    // An unknown item gives no value and an error string, but the conversation stays open.
    EXPECT_EQ(m_client.request("Nothing"), std::nullopt);
    EXPECT_EQ(m_client.errorString(), "there is no item Nothing");
    EXPECT_TRUE(m_client.isConnected());
}

TEST_F(DdeTwoProcessTest, AdviseLinkSeesEveryChangeInOrder)
{
    ASSERT_TRUE(m_client.connect("TestServer", "Test"));
    QStringList seen;
    // The callback appends to a list owned by this test, so the link must not outlive it.
    ASSERT_TRUE(m_client.advise("Value", [&](const QString &text) { seen << text; }));
    // Requests in between must neither swallow nor reorder notifications.
    m_client.execute("count 300");
    EXPECT_TRUE(m_client.request("Value").has_value());
    // Notifications arrive asynchronously, so the test waits until all 300 have been seen.
    ASSERT_TRUE(waitUntil([&] { return seen.size() >= 300; }));
    QStringList expected;
    for (int i = 1; i <= 300; ++i)
        expected << QString::number(i);
    // The exact list 1 to 300 shows that none was dropped, doubled or reordered around the request
    // made above.
    EXPECT_EQ(seen, expected);
    // Advising an unknown item is refused.
    EXPECT_FALSE(m_client.advise("Nothing", [](const QString &) {}));
}

TEST_F(DdeTwoProcessTest, UnknownTopicIsRefused)
{
    // The service runs but serves only the topic "Test", so the connect fails and the client stays
    // unconnected.
    EXPECT_FALSE(m_client.connect("TestServer", "RotServConv"));
    EXPECT_EQ(m_client.errorString(), "service TestServer has no topic RotServConv");
    EXPECT_FALSE(m_client.isConnected());
}

TEST_F(DdeTwoProcessTest, DeadServerCostsTheCallerNothing)
{
    ASSERT_TRUE(m_client.connect("TestServer", "Test"));
    int losses = 0;
    // The handler counts losses, so the test can tell one report from several.
    m_client.setDisconnectedHandler([&] { ++losses; });
    ASSERT_TRUE(m_client.advise("Value", [](const QString &) {}));
    m_server.kill();
    // With an advise link open, the loss is noticed without any further call from the client.
    ASSERT_TRUE(waitUntil([&] { return losses > 0; }));

    // Calls made after the loss must neither reach anyone nor raise the handler a second time.
    m_client.execute("Close");
    m_client.poke("Value", "x");
    EXPECT_EQ(m_client.request("Value"), std::nullopt);
    EXPECT_FALSE(m_client.isConnected());
    EXPECT_EQ(losses, 1);
    // A new conversation fails at once, it does not wait for the dead server.
    EXPECT_FALSE(m_client.connect("TestServer", "Test"));
    // The dead service is reported the same way as one that never ran.
    EXPECT_EQ(m_client.errorString(), "service TestServer is not running");
}

TEST_F(DdeTwoProcessTest, ServerGoneBeforeTheClientNoticedCostsNothing)
{
    ASSERT_TRUE(m_client.connect("TestServer", "Test"));
    int losses = 0;
    m_client.setDisconnectedHandler([&] { ++losses; });
    // The server is killed with no event loop turn, so the client has had no chance to notice.
    m_server.kill();
    // No event loop in between: the first write is what finds the server gone.
    m_client.poke("Value", "x");
    // A second write after the loss must not count a second loss.
    m_client.execute("Close");
    EXPECT_FALSE(m_client.isConnected());
    EXPECT_EQ(m_client.request("Value"), std::nullopt);
    // Two writes and one request met the dead server, yet only one loss is counted.
    EXPECT_EQ(losses, 1);
}

TEST_F(DdeTwoProcessTest, BusyServerGivesUpRequestsButKeepsTheConversation)
{
    ASSERT_TRUE(m_client.connect("TestServer", "Test"));
    // "hang 1000" makes the server sleep for 1000 ms inside its execute handler, so it cannot
    // answer meanwhile.
    m_client.execute("hang 1000");
    // The limit of 100 runs out long before the hang ends, so the request gives up and returns no
    // value.
    EXPECT_EQ(m_client.request("Value", 100), std::nullopt);
    // This poke is sent while the server still hangs; the next request must see its value.
    m_client.poke("Value", "after");
    // Once the server is free again it answers, and not with the stale reply.
    EXPECT_EQ(m_client.request("Value", 10000), "after");
}

TEST_F(DdeTwoProcessTest, SocketOfAKilledServerDoesNotStopTheNextStart)
{
    // The killed server leaves its socket file behind.
    m_server.kill();
    // The socket file is named after the service in lower case, with ".sock" added.
    ASSERT_TRUE(QFile::exists(socketFolder() + "/testserver.sock"));

    // A server in this process, under the same service name, must start despite the leftover file.
    DdeServer next("TestServer");
    next.addTopic("Test");
    next.setItemText("Test", "Value", "restarted");
    // On failure, the server's own reason is shown.
    ASSERT_TRUE(next.start()) << next.errorString().toStdString();
    // The client must be another process: this one serves.
    EXPECT_EQ(runCli({"request", "TestServer", "Test", "Value"}).out, "restarted\n");
}

TEST_F(DdeTwoProcessTest, SecondServerOfARunningServiceDoesNotStart)
{
    // The name differs from the running "TestServer" only in case, and it is still refused.
    DdeServer second("TESTSERVER");
    EXPECT_FALSE(second.start());
    EXPECT_EQ(second.errorString(), "service TESTSERVER is already running");
    // The failed start leaves the running server untouched.
    ASSERT_TRUE(m_client.connect("TestServer", "Test"));
    EXPECT_EQ(m_client.request("Value"), "initial");
}

// Uses the plain fixture, so no server runs: connect fails with a reason, and every later call on
// the unconnected client, disconnect included, must just do nothing.
TEST_F(DdeTest, AbsentServiceCostsTheCallerNothing)
{
    DdeConversation client;
    EXPECT_FALSE(client.connect("Trovask", "RotServConv"));
    EXPECT_EQ(client.errorString(), "service Trovask is not running");
    client.execute("ClientOn");
    client.poke("AZIMUTH", "GA:005");
    EXPECT_EQ(client.request("AZIMUTH"), std::nullopt);
    client.disconnect();
}

} // namespace
