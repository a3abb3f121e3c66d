#pragma once
// Where the transmitter list comes from: the address kept in
// FrequencySource.SQF in the settings root (its first line that is not a ";"
// comment; the SatNOGS database when the file is missing or empty), or a
// saved JSON file.

#include <QString>

namespace velkora::frequencydata {

inline constexpr const char *kSourceFile = "FrequencySource.SQF";
inline constexpr const char *kDefaultSourceAddress = "https://db.satnogs.org/api/transmitters/?format=json";

QString readSourceAddress(const QString &settingsRoot);
// http:// or https:// (any case); anything else is taken for a file.
bool isWebAddress(const QString &source);

} // namespace velkora::frequencydata
