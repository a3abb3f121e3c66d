/*
 * Reaches the x86 I/O ports through ioperm, inb and outb; on other machines open fails and the
 * accesses do nothing.
 */
#include "platform/portio/RawPortIo.h"

#include <cerrno>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <sys/io.h>
#define VELKORA_HAS_PORT_IO 1
#endif

namespace velkora::platform::portio {

bool RawPortIo::open(unsigned base, unsigned count, QString &why)
{
#ifdef VELKORA_HAS_PORT_IO
    // ioperm grants access to count ports starting at base; the last argument turns access on.
    if (ioperm(base, count, 1) != 0) {
        why = errno == EPERM ? "no I/O-port access (the program needs the raw-I/O capability, see the README)"
                             : QString("no I/O-port access: ") + std::strerror(errno);
        return false;
    }
    m_open = true;
    return true;
#else
    (void)base;
    (void)count;
    why = "this machine has no I/O ports";
    return false;
#endif
}

void RawPortIo::out(unsigned address, std::uint8_t byte)
{
#ifdef VELKORA_HAS_PORT_IO
    // Without a successful open no access was granted, and outb or inb would fault the process, so
    // they are skipped.
    if (m_open)
        outb(byte, static_cast<unsigned short>(address));
#else
    (void)address;
    (void)byte;
#endif
}

std::uint8_t RawPortIo::in(unsigned address)
{
#ifdef VELKORA_HAS_PORT_IO
    if (m_open)
        return inb(static_cast<unsigned short>(address));
#else
    (void)address;
#endif
    // Reads before a successful open, or on a machine without port support, give 0xFF.
    return 0xFF;
}

} // namespace velkora::platform::portio
