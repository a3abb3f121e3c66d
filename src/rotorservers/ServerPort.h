#pragma once
// The serial line of a rotor server as the servers use it, so tests can
// stand in for the controller's modem lines.

#include <QByteArray>
#include <QString>

#include <functional>

namespace velkora::rotorservers {

class ServerPort {
public:
    virtual ~ServerPort() = default;
    // Opens "COM<n>" at the baud rate, 8 data bits, no parity, 1 stop bit, no
    // flow control; false when the port is missing or busy.
    virtual bool open(int portNumber, int baud) = 0;
    // The server's message for a failed open, with the port's own reason
    // (the file, line and device) where it has one.
    virtual QString openFailureText(const QString &message) const { return message; }
    virtual bool isOpen() const = 0;
    virtual void setBaudRate(int baud) = 0;
    // Write failures are the caller's to swallow or report.
    virtual void write(const QByteArray &bytes) = 0;
    virtual QByteArray readAll() = 0;
    virtual void clearInput() = 0;
    virtual bool cts() = 0;
    virtual void setCtsChangedHandler(std::function<void(bool cts)> handler) = 0;
    virtual void close() = 0;
};

} // namespace velkora::rotorservers
