// Any bytes as a SatNOGS transmitter list: refused with a message, or every
// line made from it reads back as a usable Doppler.SQF entry carrying its mark.

#include "FuzzCheck.h"

#include "frequencydata/ImportMark.h"
#include "frequencydata/TransmitterEntries.h"
#include "frequencydata/TransmitterList.h"
#include "radio/FrequencyData.h"

#include <cmath>
#include <cstdint>

using namespace velkora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const frequencydata::TransmitterList list = frequencydata::readTransmitterList(
        QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    if (!list.error.isEmpty()) {
        FUZZ_CHECK(list.transmitters.empty());
        return 0;
    }
    // Every satellite of the list is in the catalogue, so every usable transmitter becomes a line.
    frequencydata::ImportCatalogue catalogue;
    for (const frequencydata::Transmitter &t : list.transmitters)
        catalogue.add(t.catalogueNumber, QString("SAT %1").arg(t.catalogueNumber));
    const frequencydata::TransmitterEntries entries = frequencydata::transmitterEntries(list.transmitters, catalogue);
    FUZZ_CHECK(entries.error.isEmpty());
    FUZZ_CHECK(int(entries.entries.size()) + entries.notUsed == int(list.transmitters.size()));
    for (const frequencydata::TransmitterEntry &entry : entries.entries) {
        const radio::FrequencyEntry parsed = radio::parseFrequencyLine(entry.line);
        FUZZ_CHECK(parsed.problem.isEmpty());
        FUZZ_CHECK(parsed.satelliteName == entry.satelliteName);
        FUZZ_CHECK(parsed.downlinkKHz >= 1000 && parsed.downlinkKHz <= 300e6 && std::isfinite(parsed.uplinkKHz));
        const auto mark = frequencydata::readMark(entry.line);
        FUZZ_CHECK(mark && mark->uuid == entry.uuid && mark->unchanged);
    }
    return 0;
}
