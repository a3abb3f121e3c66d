/*
 * Simulates a U3 wired to a rotor box: ePut makes lines analog or sets outputs, and after each
 * accepted change recomputes both motors from outputs 0 to 3; eGet turns the box's positions into
 * voltages on channels 4 and 5. Every call returns kNotOpen until open() has succeeded.
 */
#include "platform/labjack/SimulatedU3.h"

namespace velkora::platform::labjack {

namespace {

constexpr int kAzimuthInput = 4;
constexpr int kElevationInput = 5;
constexpr double kZeroVolts = 0.05;
constexpr double kSpanVolts = 3.2;

} // namespace

SimulatedU3::SimulatedU3(SimulatedRotorBox &box, bool readsFail) : m_box(box), m_readsFail(readsFail) {}

int SimulatedU3::open(int deviceType, int connectionType, const QString &address, bool firstFound)
{
    // Only a U3 over USB is found, at address "1" or as the first device found.
    if (deviceType != kDeviceU3 || connectionType != kConnectionUsb || (address != "1" && !firstFound))
        return kNotFound;
    m_open = true;
    return kNoError;
}

int SimulatedU3::ePut(int ioType, int channel, double value)
{
    if (!m_open)
        return kNotOpen;
    if (channel < 0 || channel >= static_cast<int>(m_analog.size()))
        return kBadCall;
    if (ioType == kAnalogEnableBit) {
        // Making a line analog clears its output, so a stale on-bit cannot keep a motor running.
        m_analog[channel] = value != 0;
        if (m_analog[channel])
            m_outputs[channel] = false;
    } else if (ioType == kDigitalBitOutput) {
        // Writing a digital output on an analog line is refused, leaving the motors as they were.
        if (m_analog[channel])
            return kBadCall;
        m_outputs[channel] = value != 0;
    } else {
        return kBadCall;
    }
    driveMotors();
    return kNoError;
}

void SimulatedU3::driveMotors()
{
    // Both directions on at once: the box's relays cancel out.
    m_box.setAzimuthMotor(int(m_outputs[0]) - int(m_outputs[1]));
    m_box.setElevationMotor(int(m_outputs[2]) - int(m_outputs[3]));
}

int SimulatedU3::eGet(int ioType, int channel, double &value, int secondChannel)
{
    if (!m_open)
        return kNotOpen;
    // A read needs the differential type with the special second channel, channel 4 or 5, and that
    // channel made analog first.
    if (ioType != kDifferentialAnalogInput || secondChannel != kSecondChannelSpecial ||
        (channel != kAzimuthInput && channel != kElevationInput) || !m_analog[channel])
        return kBadCall;
    // Checked after the set-up, so a wrong set-up still shows as kBadCall.
    if (m_readsFail)
        return kTransferFailed;
    // Azimuth 180 on a range of 360 gives 0.05 + 3.2 x 0.5 = 1.65 V; elevation 90 gives 1.65 V
    // too.
    value = channel == kAzimuthInput
                ? kZeroVolts + kSpanVolts * m_box.azimuth() / m_box.azimuthRange()
                : kZeroVolts + kSpanVolts * m_box.elevation() / SimulatedRotorBox::kElevationRange;
    return kNoError;
}

} // namespace velkora::platform::labjack
