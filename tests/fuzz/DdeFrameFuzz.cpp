// A byte stream cut into frames as a conversation's peer might send it: every
// message read must survive encoding and reading again unchanged, and once a
// frame is malformed the reader stays failed.

#include "FuzzCheck.h"

#include "platform/dde/DdeFrame.h"

#include <cstdint>

using namespace velkora::platform::dde;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte sets how the stream arrives: in pieces of 1 to 256 bytes.
    const qsizetype piece = data[0] + 1;
    const QByteArray stream(reinterpret_cast<const char *>(data) + 1, static_cast<qsizetype>(size) - 1);
    DdeFrameReader reader;
    bool failed = false;
    for (qsizetype at = 0; at < stream.size(); at += piece) {
        reader.append(stream.mid(at, piece));
        DdeMessage message;
        for (;;) {
            const DdeFrameReader::Status status = reader.next(message);
            if (status == DdeFrameReader::Status::NeedMore)
                break;
            if (status == DdeFrameReader::Status::Malformed) {
                failed = true;
                break;
            }
            FUZZ_CHECK(!failed);
            const QByteArray again = encodeDdeFrame(message.type, message.fields);
            FUZZ_CHECK(static_cast<std::uint32_t>(again.size()) <= kMaxDdeFrameBytes + 4);
            DdeFrameReader check;
            check.append(again);
            DdeMessage copy;
            FUZZ_CHECK(check.next(copy) == DdeFrameReader::Status::Message);
            FUZZ_CHECK(copy.type == message.type && copy.fields == message.fields);
            FUZZ_CHECK(!check.hasPartialFrame());
        }
        if (failed) {
            DdeMessage message2;
            FUZZ_CHECK(reader.next(message2) == DdeFrameReader::Status::Malformed);
            break;
        }
    }
    return 0;
}
