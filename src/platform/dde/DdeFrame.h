#pragma once
// The wire format of a conversation: every message is one frame, a 4-byte
// big-endian payload length followed by the payload: one type byte, then each
// field as a 4-byte big-endian length and its bytes. Text fields are Latin-1.

#include <QByteArray>
#include <QList>

#include <cstdint>
#include <optional>

namespace velkora::platform::dde {

enum class DdeMessageType : std::uint8_t {
    // client to server
    Hello = 1, // [topic]: opens the conversation on a topic
    Execute,   // [macro text]
    Poke,      // [item, text]
    Request,   // [id, item]: answered by Reply or Missing
    Advise,    // [id, item]: answered by Reply (current text) or Missing
    // server to client
    Welcome = 16, // []: the topic exists, the conversation is open
    Refuse,       // []: no such topic; the server closes the connection
    Reply,        // [id, text]
    Missing,      // [id]: no such item
    Change,       // [item, text]: an advised item got a new text
};

struct DdeMessage {
    DdeMessageType type;
    QList<QByteArray> fields;
};

// Larger frames are refused: items and macros are short texts, and a bound
// keeps a faulty peer from making us buffer without end.
constexpr std::uint32_t kMaxDdeFrameBytes = 256 * 1024;

QByteArray encodeDdeFrame(DdeMessageType type, const QList<QByteArray> &fields = {});

QByteArray encodeDdeId(std::uint32_t id);
std::optional<std::uint32_t> decodeDdeId(const QByteArray &field);

// Cuts a byte stream into messages. Once a frame is malformed (oversized,
// unknown type, wrong field layout) the reader stays failed: the stream can no
// longer be trusted and the conversation must be closed.
class DdeFrameReader {
public:
    enum class Status { NeedMore, Message, Malformed };

    void append(const QByteArray &bytes);
    Status next(DdeMessage &message);
    // Bytes of a frame that has not arrived whole yet.
    bool hasPartialFrame() const { return !m_buffer.isEmpty(); }

private:
    QByteArray m_buffer;
    bool m_failed = false;
};

} // namespace velkora::platform::dde
