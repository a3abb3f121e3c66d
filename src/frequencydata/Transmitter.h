#pragma once
// One transmitter of the SatNOGS transmitter list, with the keys the import
// uses. Frequencies are in Hz; 0 means the list gave none (null or missing).

#include <QString>

#include <cstdint>

namespace velkora::frequencydata {

struct Transmitter {
    QString uuid;
    QString description;
    bool alive = false;
    QString type;        // "Transmitter", "Transceiver", "Transponder"
    std::int64_t uplinkLowHz = 0, uplinkHighHz = 0;
    std::int64_t downlinkLowHz = 0, downlinkHighHz = 0;
    QString mode;        // the downlink's
    QString uplinkMode;
    bool invert = false;
    std::uint32_t catalogueNumber = 0; // 0: none given
    QString status;      // "active", "inactive", "invalid"
    QString service;
};

} // namespace velkora::frequencydata
