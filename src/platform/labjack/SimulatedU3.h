#pragma once
// A U3 wired to a simulated rotor control box as Zorbalt expects: FIO0 to
// FIO3 switch azimuth right, left, elevation up, down (1 = on); AIN4 and AIN5
// carry the box's position voltages, linear over the range:
// 0.05 + 3.2 x azimuth / range and 0.05 + 3.2 x elevation / 180.
// Reading a channel that was not made analog is refused, so a wrong set-up
// shows.

#include "platform/SimulatedRotorBox.h"
#include "platform/labjack/LabJack.h"

#include <array>

namespace velkora::platform::labjack {

class SimulatedU3 : public LabJack {
public:
    // readsFail: every eGet reports an error (a flaky cable).
    SimulatedU3(SimulatedRotorBox &box, bool readsFail);

    int open(int deviceType, int connectionType, const QString &address, bool firstFound) override;
    int ePut(int ioType, int channel, double value) override;
    int eGet(int ioType, int channel, double &value, int secondChannel) override;

    bool output(int channel) const { return m_outputs.at(channel); }

private:
    void driveMotors();

    SimulatedRotorBox &m_box;
    bool m_readsFail;
    bool m_open = false;
    std::array<bool, 8> m_analog{};
    std::array<bool, 8> m_outputs{};
};

} // namespace velkora::platform::labjack
