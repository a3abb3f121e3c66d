/*
 * Talks to the KCT card by raw port reads and writes. It builds the serial mode and rate bytes,
 * runs the set-up sequence for both serial ports, writes the motion byte, takes A/D readings and
 * sends serial bytes at a pace. The last motion state is stored and added to every A/D step byte,
 * so readings keep the motor bits.
 */
#include "rotorservers/quindar/KctCard.h"

namespace velkora::rotorservers::quindar {

int serialModeByte(const SerialSetting &s)
{
    const int stop = s.stopBits == 2 ? 192 : 64;
    const int parity = s.parity == 'E' ? 48 : s.parity == 'O' ? 16 : 0;
    const int data = s.dataBits == 7 ? 8 : 12;
    // 8 data bits, even parity and 1 stop bit give 64 + 48 + 12 + 2 = 126.
    return stop + parity + data + 2;
}

int serialRateByte(const SerialSetting &s)
{
    const int rate = s.baud == 1200 ? 7 : s.baud == 4800 ? 12 : 14;
    // Any baud other than 1200 or 4800 is treated as 9600: 14 + 48 = 62.
    return rate + 48;
}

int characterTimeMs(const SerialSetting &s)
{
    const int bits = 1 + s.dataBits + (s.parity == 'N' ? 0 : 1) + s.stopBits;
    // Rounds up: 8N1 at 1200 baud is 10 bits, (10000 + 1199) / 1200 = 9 ms.
    return (bits * 1000 + s.baud - 1) / s.baud;
}

KctCard::KctCard(platform::portio::PortIo &io, platform::Waiter &waiter, const KctSettings &settings)
    : m_io(io), m_waiter(waiter), m_settings(settings)
{
}

void KctCard::setUpSerialPorts()
{
    const unsigned control = m_settings.base + 1;
    for (const auto &[data, setting] : {std::pair{m_settings.base + 2, m_settings.portA},
                                        std::pair{m_settings.base + 3, m_settings.portB}}) {
        // Six writes per port with the same control bytes; only the data register differs between
        // A and B.
        m_io.out(control, 1);
        m_io.out(data, std::uint8_t(serialModeByte(setting)));
        m_io.out(data, std::uint8_t(serialRateByte(setting)));
        m_io.out(control, 3);
        m_io.out(data, 1);
        m_io.out(control, 0);
    }
}

void KctCard::writeMotion(int state)
{
    m_state = state;
    m_io.out(m_settings.base, std::uint8_t(state));
}

int KctCard::convert(int first, int second, int third, int fourth)
{
    for (int step : {first, second, third, fourth})
        m_io.out(m_settings.base, std::uint8_t(m_state + step));
    m_waiter.wait(m_settings.adDelayMs);
    return m_io.in(m_settings.base + 1);
}

int KctCard::readElevation()
{
    return convert(0, 32, 48, 0);
}

int KctCard::readAzimuth()
{
    // 144, not 112: the card's own sequence.
    return convert(64, 96, 144, 64);
}

void KctCard::send(char port, const QByteArray &bytes)
{
    const SerialSetting &setting = port == 'B' ? m_settings.portB : m_settings.portA;
    const unsigned address = m_settings.base + (port == 'B' ? 3 : 2);
    // Never faster than the line takes the bytes; the setting adds to that.
    const int pause = characterTimeMs(setting) + m_settings.bytePause;
    for (char byte : bytes) {
        m_io.out(address, std::uint8_t(byte));
        m_waiter.wait(pause);
    }
}

} // namespace velkora::rotorservers::quindar
