// Any text through each of the four element-message readers (CSV, XML, JSON,
// KVN) and on into element sets: nothing may crash, and every set that comes
// out has a catalogue number in range, a name and a readable epoch.

#include "FuzzCheck.h"

#include "orbit/CatalogueNumber.h"
#include "orbit/ElementTable.h"
#include "orbit/OmmForms.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

using namespace velkora::orbit;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    for (OmmReader reader : {readOmmCsv, readOmmXml, readOmmJson, readOmmKvn}) {
        ElementTable table;
        readOmm(reader, text, table, {});
        // A refused text leaves nothing behind.
        for (const std::string &problem : table.problems())
            FUZZ_CHECK(!problem.ends_with("nothing is read") || table.count() == 0);
        table.convertAll(OrbitModel::Sgp4Sdp4, 2000);
        for (int i = 1; i <= table.count(); ++i) {
            const ElementSet &set = table.at(i);
            FUZZ_CHECK(set.catalogueNumber <= kMaxCatalogueNumber && set.name.size() <= kMaxNameLength);
            FUZZ_CHECK(set.catalogueField.size() <= 5 && std::isfinite(set.epochJD));
        }
    }
    return 0;
}
