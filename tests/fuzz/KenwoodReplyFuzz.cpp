// Whatever a Kenwood radio (or line noise) sends back, read by the reply
// parser: a frequency read-back is always the twelve-character text the
// tracker compares with what it sent, and reads back to the same text.

#include "FuzzCheck.h"

#include "radio/KenwoodCommands.h"

#include <cstdint>

using namespace velkora::radio;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray reply(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    if (const auto text = kenwood::frequencyFromReply(reply)) {
        FUZZ_CHECK(text->size() == 12 && text->at(8) == '.');
        for (int i = 0; i < text->size(); ++i)
            FUZZ_CHECK(i == 8 || text->at(i).isDigit());
        FUZZ_CHECK(kenwood::frequencyText(text->toDouble(), false) == *text);
    }
    return 0;
}
