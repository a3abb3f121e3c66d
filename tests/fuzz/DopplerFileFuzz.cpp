// Any bytes as Doppler.SQF: every line is an entry or a named problem, and a
// chosen entry carries finite frequencies.

#include "FuzzCheck.h"

#include "platform/SettingsFile.h"
#include "radio/FrequencyData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

using namespace velkora::radio;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QStringList lines = velkora::platform::splitLines(
        QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    const FrequencyTable table = FrequencyTable::fromLines(lines);
    FUZZ_CHECK(table.size() <= lines.size());
    for (const FrequencyProblem &problem : table.problems())
        FUZZ_CHECK(problem.line >= 1 && problem.line <= lines.size() && !problem.reason.isEmpty());
    frequencyProblemsText(table.problems());
    // The first few names, as the main satellite would ask for them.
    for (int number = 1; number <= std::min(table.size(), 4); ++number) {
        const QString name = table.at(number).satelliteName;
        table.rowsFor(name);
        for (int offset = 0; offset < 3; ++offset) {
            ActiveFrequencies active;
            active.entryOffset = offset;
            selectEntry(table, name, active);
            if (active.found) {
                FUZZ_CHECK(std::isfinite(active.downlinkKHz) && std::isfinite(active.uplinkKHz));
                FUZZ_CHECK(std::isfinite(active.downlinkConverterKHz) && std::isfinite(active.uplinkConverterKHz));
            }
        }
    }
    return 0;
}
