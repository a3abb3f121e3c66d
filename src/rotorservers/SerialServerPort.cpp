#include "rotorservers/SerialServerPort.h"

#include "platform/serial/ComPortMap.h"

namespace velkora::rotorservers {

bool SerialServerPort::open(int portNumber, int baud)
{
    try {
        m_port.setDeviceName(platform::comPortName(portNumber));
        m_port.setBaudRate(baud);
        m_port.setDataBits(8);
        m_port.setParity(platform::Parity::None);
        m_port.setStopBits(1);
        m_port.setFlowControl(platform::FlowControl::None);
        m_port.open();
        return true;
    } catch (const platform::SerialError &) {
        return false;
    }
}

void SerialServerPort::setBaudRate(int baud)
{
    try {
        m_port.setBaudRate(baud);
    } catch (const platform::SerialError &) {
        // A rate the device refuses leaves the one in force.
    }
}

} // namespace velkora::rotorservers
