// Frames: the codec itself, and a server that meets broken or hostile frames.

#include "DdeTestSupport.h"

#include "platform/dde/DdeConversation.h"
#include "platform/dde/DdeFrame.h"

#include <QLocalSocket>
#include <QtEndian>

using namespace velkora::ddetest;
using namespace velkora::platform;
using namespace velkora::platform::dde;

namespace {

// Writes a 32-bit length in big-endian order; for example, 5 becomes the bytes 00 00 00 05.
QByteArray lengthBytes(std::uint32_t length)
{
    char bytes[4];
    qToBigEndian(length, bytes);
    return QByteArray(bytes, 4);
}

// Builds a frame without encodeDdeFrame, so payloads the encoder would never produce can be sent.
QByteArray rawFrame(const QByteArray &payload) { return lengthBytes(payload.size()) + payload; }

TEST(DdeFrameReader, ReassemblesFramesFedOneByteAtATime)
{
    // The field with an embedded NUL and a 0xff byte shows that fields are kept as raw bytes.
    const QByteArray stream = encodeDdeFrame(DdeMessageType::Poke, {"AZIMUTH", QByteArray("GA:\0\xff", 5)}) +
                              encodeDdeFrame(DdeMessageType::Welcome) +
                              encodeDdeFrame(DdeMessageType::Reply, {encodeDdeId(0xDEADBEEF), ""});
    DdeFrameReader reader;
    std::vector<DdeMessage> messages;
    DdeMessage message;
    for (char byte : stream) {
        reader.append(QByteArray(1, byte));
        // One appended byte can complete a frame, so the reader is drained after every byte and
        // must keep partial data between calls.
        while (reader.next(message) == DdeFrameReader::Status::Message)
            messages.push_back(message);
    }
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0].type, DdeMessageType::Poke);
    EXPECT_EQ(messages[0].fields, (QList<QByteArray>{"AZIMUTH", QByteArray("GA:\0\xff", 5)}));
    EXPECT_EQ(messages[1].type, DdeMessageType::Welcome);
    EXPECT_TRUE(messages[1].fields.isEmpty());
    // An id survives encodeDdeId and decodeDdeId, and an empty field stays a field rather than
    // being dropped.
    EXPECT_EQ(decodeDdeId(messages[2].fields[0]), 0xDEADBEEFu);
    EXPECT_EQ(messages[2].fields[1], "");
}

struct BadStream {
    const char *name;
    QByteArray bytes;
};

const QByteArray kHello = encodeDdeFrame(DdeMessageType::Hello, {"Test"});

// The later streams begin with a valid Hello, so the fault lies in a following message rather than
// in the opening.
const BadStream kBadStreams[] = {
    {"huge length", lengthBytes(0xFFFFFFFF) + "x"},
    {"length one past the bound", lengthBytes(kMaxDdeFrameBytes + 1)},
    {"empty payload", lengthBytes(0)},
    {"unknown type", rawFrame("\x7f")},
    {"field longer than its frame", rawFrame(QByteArray("\x01") + lengthBytes(100) + "Test")},
    {"field length cut short", rawFrame(QByteArray("\x01\0\0", 3))},
    {"Hello with two fields", encodeDdeFrame(DdeMessageType::Hello, {"Test"}) + rawFrame(QByteArray("\x01") + lengthBytes(1) + "a" + lengthBytes(1) + "b")},
    {"execute before Hello", encodeDdeFrame(DdeMessageType::Execute, {"ClientOn"})},
    {"second Hello", kHello + kHello},
    {"server message to the server", kHello + encodeDdeFrame(DdeMessageType::Welcome)},
    {"request id of three bytes", kHello + encodeDdeFrame(DdeMessageType::Request, {"abc", "Value"})},
};

class DdeBadFrameTest : public DdeTest {
protected:
    // Each test runs its own test server process under the service name TestServer.
    ServerProcess m_server{"TestServer"};
};

TEST_F(DdeBadFrameTest, BadFrameClosesOnlyItsOwnConversation)
{
    ASSERT_TRUE(m_server.isReady());
    DdeConversation good;
    ASSERT_TRUE(good.connect("TestServer", "Test"));
    // Each bad stream gets a fresh raw socket that the server must drop. The good conversation
    // must then still poke and read back the stream's name, showing that the server and other
    // conversations survive.
    for (const BadStream &bad : kBadStreams) {
        SCOPED_TRACE(bad.name);
        QLocalSocket raw;
        raw.connectToServer(socketFolder() + "/testserver.sock");
        ASSERT_TRUE(raw.waitForConnected());
        raw.write(bad.bytes);
        EXPECT_TRUE(waitUntil([&] { return raw.state() == QLocalSocket::UnconnectedState; }));

        good.poke("Value", bad.name);
        EXPECT_EQ(good.request("Value"), bad.name);
    }
}

} // namespace
