/*
 * Encodes and decodes the length-prefixed frames. DdeFrameReader buffers stream bytes and cuts off
 * one frame per next() call. It checks the frame's type and field layout with parsePayload() and
 * stays failed after the first bad frame.
 */
#include "platform/dde/DdeFrame.h"

#include <QtEndian>

namespace velkora::platform::dde {

namespace {

constexpr int kLengthBytes = 4;

void appendLength(QByteArray &out, std::uint32_t length)
{
    char bytes[kLengthBytes];
    qToBigEndian(length, bytes);
    out.append(bytes, kLengthBytes);
}

std::uint32_t readLength(const char *bytes) { return qFromBigEndian<std::uint32_t>(bytes); }

// Number of fields each message type carries; -1 for an unknown type.
int fieldCount(std::uint8_t type)
{
    // Any byte is cast to the enum; values outside the declared types fall through to -1.
    switch (static_cast<DdeMessageType>(type)) {
    case DdeMessageType::Welcome:
    case DdeMessageType::Refuse:
        return 0;
    case DdeMessageType::Hello:
    case DdeMessageType::Execute:
    case DdeMessageType::Missing:
        return 1;
    case DdeMessageType::Poke:
    case DdeMessageType::Request:
    case DdeMessageType::Advise:
    case DdeMessageType::Reply:
    case DdeMessageType::Change:
        return 2;
    }
    return -1;
}

std::optional<DdeMessage> parsePayload(const QByteArray &payload)
{
    if (payload.isEmpty())
        return std::nullopt;
    const int expected = fieldCount(static_cast<std::uint8_t>(payload[0]));
    if (expected < 0)
        return std::nullopt;
    DdeMessage message{static_cast<DdeMessageType>(payload[0]), {}};
    qsizetype pos = 1;
    // Fields are read back to back until the payload ends. For example, a Poke with fields 'f' and
    // '7' is type 3, then 00000001 'f', then 00000001 '7': eleven bytes, framed as 0000000B
    // followed by those bytes.
    while (pos < payload.size()) {
        if (payload.size() - pos < kLengthBytes)
            return std::nullopt;
        const std::uint32_t length = readLength(payload.constData() + pos);
        pos += kLengthBytes;
        // A field length that runs past the end of the payload rejects the whole message.
        if (length > static_cast<std::uint32_t>(payload.size() - pos))
            return std::nullopt;
        message.fields << payload.mid(pos, length);
        pos += length;
    }
    // The count must equal the type's count, so a Hello with two fields is refused.
    if (message.fields.size() != expected)
        return std::nullopt;
    return message;
}

} // namespace

QByteArray encodeDdeFrame(DdeMessageType type, const QList<QByteArray> &fields)
{
    QByteArray payload(1, static_cast<char>(type));
    for (const QByteArray &field : fields) {
        appendLength(payload, static_cast<std::uint32_t>(field.size()));
        payload += field;
    }
    QByteArray frame;
    appendLength(frame, static_cast<std::uint32_t>(payload.size()));
    return frame + payload;
}

// An id travels as a four-byte big-endian field, the same encoding as a length.
QByteArray encodeDdeId(std::uint32_t id)
{
    QByteArray field;
    appendLength(field, id);
    return field;
}

std::optional<std::uint32_t> decodeDdeId(const QByteArray &field)
{
    if (field.size() != kLengthBytes)
        return std::nullopt;
    return readLength(field.constData());
}

void DdeFrameReader::append(const QByteArray &bytes)
{
    // After a failure new bytes are dropped, so the buffer cannot grow.
    if (!m_failed)
        m_buffer += bytes;
}

DdeFrameReader::Status DdeFrameReader::next(DdeMessage &message)
{
    if (m_failed)
        return Status::Malformed;
    if (m_buffer.size() < kLengthBytes)
        return Status::NeedMore;
    const std::uint32_t length = readLength(m_buffer.constData());
    // The length is checked before its payload arrives, so an oversized frame fails without being
    // buffered.
    if (length > kMaxDdeFrameBytes) {
        m_failed = true;
        m_buffer.clear();
        return Status::Malformed;
    }
    if (static_cast<std::uint32_t>(m_buffer.size() - kLengthBytes) < length)
        return Status::NeedMore;
    const std::optional<DdeMessage> parsed = parsePayload(m_buffer.mid(kLengthBytes, length));
    // The frame is removed before its result is checked; on failure the buffer is cleared anyway.
    m_buffer.remove(0, kLengthBytes + length);
    if (!parsed) {
        m_failed = true;
        m_buffer.clear();
        return Status::Malformed;
    }
    message = *parsed;
    return Status::Message;
}

} // namespace velkora::platform::dde
