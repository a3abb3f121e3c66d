// Whatever a Yaesu radio (or line noise) sends back, read by the reply
// parsers: a frequency read-back is always the ten-character text the
// tracker compares with what it sent, and reads back to the same text.

#include "FuzzCheck.h"

#include "radio/YaesuCommands.h"

#include <cstdint>

using namespace velkora::radio;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray reply(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    if (const auto reading = yaesu::readReply(reply)) {
        const QString &text = reading->frequencyText;
        FUZZ_CHECK(text.size() == 10 && text.at(7) == '.');
        for (int i = 0; i < text.size(); ++i)
            FUZZ_CHECK(i == 7 || text.at(i).isDigit());
        FUZZ_CHECK(yaesu::frequencyText(text.toDouble()) == text);
        for (const char *transponder : {"REV", "NOR", ""})
            yaesu::adoptedModes(reading->modeCode, transponder);
    }
    FUZZ_CHECK(yaesu::transmittingFromReply(reply).has_value() == !reply.isEmpty());
    return 0;
}
