#pragma once
// A server's port over the serial-port layer; port numbers map to devices
// through ComPorts.SQF in the servers' base folder.

#include "platform/serial/SerialPort.h"
#include "rotorservers/ServerPort.h"

namespace velkora::rotorservers {

class SerialServerPort : public ServerPort {
public:
    explicit SerialServerPort(const QString &settingsRoot) : m_port(settingsRoot) {}

    bool open(int portNumber, int baud) override;
    bool isOpen() const override { return m_port.isOpen(); }
    void setBaudRate(int baud) override;
    void write(const QByteArray &bytes) override { m_port.write(bytes); }
    QByteArray readAll() override { return m_port.readAll(); }
    void clearInput() override { m_port.clearInput(); }
    bool cts() override { return m_port.cts(); }
    void setCtsChangedHandler(std::function<void(bool)> handler) override
    {
        m_port.setCtsChangedHandler(std::move(handler));
    }
    void close() override { m_port.close(); }

private:
    platform::SerialPort m_port;
};

} // namespace velkora::rotorservers
