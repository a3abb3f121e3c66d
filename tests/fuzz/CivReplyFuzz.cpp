// Whatever a radio (or line noise) sends back on a CI-V port, read by the
// reply parsers: a frequency is always ten digits with its decimal point, a
// mode code always one the adopted modes can be asked about.

#include "FuzzCheck.h"

#include "radio/IcomCommands.h"

#include <cstdint>

using namespace velkora::radio;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray reply(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    // The IC-910H's address, and one taken from the input.
    const std::uint8_t addresses[] = {0x60, size > 0 ? data[size - 1] : std::uint8_t(0x80)};
    for (const std::uint8_t address : addresses) {
        if (const auto frequency = icom::frequencyFromReply(reply, address)) {
            FUZZ_CHECK(frequency->size() == 11 && frequency->at(7) == '.');
            for (int i = 0; i < 11; ++i)
                FUZZ_CHECK(i == 7 || frequency->at(i).isDigit());
        }
        icom::acknowledgement(reply, address);
        if (const auto code = icom::modeFromReply(reply, address)) {
            for (const char *transponder : {"REV", "NOR", ""})
                icom::adoptedModes(*code, transponder);
        }
    }
    return 0;
}
