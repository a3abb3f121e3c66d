/*
 * Opens and configures a serial device for a server and keeps the error of the last failed open
 * for its message.
 */
#include "rotorservers/SerialServerPort.h"

#include "platform/serial/ComPortMap.h"

namespace velkora::rotorservers {

SerialServerPort::SerialServerPort(const QString &settingsRoot, platform::DialogService &dialogs) : m_port(settingsRoot)
{
    // Only a report of a device that is absent is shown. dialogs is held by reference, so it must
    // outlive this port.
    m_port.setReportHandler([&dialogs](const platform::serial::PortReport &report) {
        if (!report.present)
            dialogs.warn(report.text + "\n" + platform::serial::kPortReopenNote);
    });
}

bool SerialServerPort::open(int portNumber, int baud)
{
    // Clearing the error first means openFailureText describes only the most recent open.
    m_openError.reset();
    try {
        m_port.setDeviceName(platform::serial::comPortName(portNumber));
        m_port.setBaudRate(baud);
        // Every open uses 8 data bits, no parity, 1 stop bit and no flow control; only the device
        // and the baud rate vary.
        m_port.setDataBits(8);
        m_port.setParity(platform::serial::Parity::None);
        m_port.setStopBits(1);
        m_port.setFlowControl(platform::serial::FlowControl::None);
        m_port.open();
        return true;
    } catch (const platform::serial::SerialError &error) {
        m_openError = error;
        return false;
    }
}

QString SerialServerPort::openFailureText(const QString &message) const
{
    // Without a stored error, the plain message is returned.
    return m_openError ? platform::serial::portFailureText(message, *m_openError) : message;
}

void SerialServerPort::setBaudRate(int baud)
{
    try {
        m_port.setBaudRate(baud);
    } catch (const platform::serial::SerialError &) {
        // A rate the device refuses leaves the one in force.
    }
}

} // namespace velkora::rotorservers
