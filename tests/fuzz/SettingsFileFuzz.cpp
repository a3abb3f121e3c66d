// Any bytes as a settings file, read value by value in every kind the
// programs use: a value either reads or fails with a SettingsError.

#include "FuzzCheck.h"

#include "platform/SettingsFile.h"

#include <cstdint>

using velkora::platform::SettingsError;
using velkora::platform::SettingsReader;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QStringList lines = velkora::platform::splitLines(QByteArray(reinterpret_cast<const char *>(data),
                                                                       static_cast<qsizetype>(size)));
    // Every kind starts the sequence once, so each line is read as each kind.
    for (int first = 0; first < 5; ++first) {
        SettingsReader reader("Fuzz.SQF", lines);
        for (int kind = first; !reader.atEnd(); ++kind) {
            const int before = reader.lineNumber();
            try {
                switch (kind % 5) {
                case 0: reader.flag(); break;
                case 1: reader.integer(); break;
                case 2: reader.real(); break;
                case 3: FUZZ_CHECK(!reader.text().contains('\n')); break;
                default: reader.skip(); break;
                }
            } catch (const SettingsError &e) {
                FUZZ_CHECK(e.fileName() == "Fuzz.SQF");
                reader.skip();
            }
            FUZZ_CHECK(reader.lineNumber() > before);
        }
        SettingsReader rest("Fuzz.SQF", lines);
        for (const QString &entry : rest.list())
            FUZZ_CHECK(!entry.startsWith(';'));
    }
    return 0;
}
