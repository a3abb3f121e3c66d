#pragma once
// Read and write one byte at an I/O-port address.

#include <QString>

#include <cstdint>

namespace velkora::platform::portio {

class PortIo {
public:
    virtual ~PortIo() = default;
    // Gains access to count addresses from base; false with the reason.
    virtual bool open(unsigned base, unsigned count, QString &why) = 0;
    virtual void out(unsigned address, std::uint8_t byte) = 0;
    virtual std::uint8_t in(unsigned address) = 0;
};

} // namespace velkora::platform::portio
