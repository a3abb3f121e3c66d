#pragma once
// A server's port over the serial-port layer; port numbers map to devices
// through ComPorts.SQF in the servers' base folder. A device that goes away
// while open is told once in a message; the serial layer stops writing to it
// and opens it again when it is back.

#include "platform/DialogService.h"
#include "platform/serial/SerialPort.h"
#include "rotorservers/ServerPort.h"

#include <optional>

namespace velkora::rotorservers {

class SerialServerPort : public ServerPort {
public:
    SerialServerPort(const QString &settingsRoot, platform::DialogService &dialogs);

    bool open(int portNumber, int baud) override;
    QString openFailureText(const QString &message) const override;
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
    platform::serial::SerialPort m_port;
    std::optional<platform::serial::SerialError> m_openError;
};

} // namespace velkora::rotorservers
