#pragma once
// The machine's I/O ports through ioperm/inb/outb. The process needs the
// raw-I/O capability (see the README).

#include "platform/portio/PortIo.h"

namespace velkora::platform::portio {

class RawPortIo : public PortIo {
public:
    bool open(unsigned base, unsigned count, QString &why) override;
    void out(unsigned address, std::uint8_t byte) override;
    std::uint8_t in(unsigned address) override;

private:
    bool m_open = false;
};

} // namespace velkora::platform::portio
