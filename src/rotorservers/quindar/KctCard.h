#pragma once
// The KCT card's registers: the control byte at the base address (motion
// bits 1 up, 2 down, 4 right, 8 left, kept in every byte), the control /
// A/D data register at base + 1, the serial data registers of port A
// (base + 2) and port B (base + 3).

#include "platform/Waiter.h"
#include "platform/portio/PortIo.h"
#include "rotorservers/quindar/KctSettings.h"

#include <QByteArray>

namespace velkora::rotorservers::quindar {

// mode byte = stop bits (64 or 192) + parity (N 0, O 16, E 48) + data bits (7: 8, 8: 12) + 2.
int serialModeByte(const SerialSetting &setting);
// rate byte = 7, 12 or 14 (1200, 4800, 9600 baud) + 48.
int serialRateByte(const SerialSetting &setting);
// One character on the line at the setting's rate, in whole milliseconds (rounded up).
int characterTimeMs(const SerialSetting &setting);

class KctCard {
public:
    KctCard(platform::portio::PortIo &io, platform::Waiter &waiter, const KctSettings &settings);

    // The twelve set-up writes for both serial ports.
    void setUpSerialPorts();
    // Writes the motion state to the control register.
    void writeMotion(int state);
    int motion() const { return m_state; }
    // One A/D conversion: the card's write sequence, the conversion delay, the reading.
    int readElevation();
    int readAzimuth();
    // Each byte to port 'A' or 'B', followed by the byte-transfer pause.
    void send(char port, const QByteArray &bytes);

private:
    int convert(int first, int second, int third, int fourth);

    platform::portio::PortIo &m_io;
    platform::Waiter &m_waiter;
    KctSettings m_settings;
    int m_state = 0;
};

} // namespace velkora::rotorservers::quindar
