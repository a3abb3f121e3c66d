#pragma once
// Reads the SatNOGS transmitter list, a JSON array of objects. Unknown keys
// are ignored. A list that is not JSON, not an array, or holds a value of the
// wrong kind or a frequency outside 1 MHz .. 300 GHz is refused whole, with a
// message naming the transmitter and the key.

#include "frequencydata/Transmitter.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace velkora::frequencydata {

inline constexpr std::int64_t kLowestFrequencyHz = 1'000'000;
inline constexpr std::int64_t kHighestFrequencyHz = 300'000'000'000;

struct TransmitterList {
    std::vector<Transmitter> transmitters;
    QString error; // empty when the list was read
};

TransmitterList readTransmitterList(const QByteArray &json);

} // namespace velkora::frequencydata
