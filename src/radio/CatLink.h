#pragma once
// Radio 1's serial CAT line: the port, the CAT delay and the waits for replies.
// Every port failure, a device gone away included, is a platform::serial::SerialError
// for the caller to handle.

#include "platform/Waiter.h"

#include "platform/serial/ComPortMap.h"
#include "platform/serial/SerialPort.h"

#include <QByteArray>

#include <functional>
#include <optional>
#include <memory>

namespace velkora::radio {

struct LinkSettings {
    int portNumber = 0;
    int baudRate = 4800;
    int stopBits = 1;
    bool rts = false;
    bool dtr = false;
};

class CatLink {
public:
    // settingsRoot is read at each open: the folders are resolved after the link exists.
    CatLink(const QString &settingsRoot, platform::Waiter &waiter);

    void setDelay(int milliseconds) { m_delayMs = milliseconds; }
    int delayMs() const { return m_delayMs; }

    // 8 data bits, no parity; waits one CAT delay before setting RTS and DTR.
    void open(const LinkSettings &settings);
    bool isOpen() const { return m_port && m_port->isOpen(); }
    void close();
    // The port's reports of its device going away and coming back; the port
    // itself stops writing meanwhile and opens the device again.
    void setReportHandler(std::function<void(const platform::serial::PortReport &)> handler)
    {
        m_onReport = std::move(handler);
    }

    // The DTR line of an open port, and the level last given to it (nothing before).
    void setDtr(bool on);
    std::optional<bool> dtr() const { return m_port ? m_port->dtr() : std::nullopt; }

    void write(const QByteArray &bytes);
    // count CAT delays; the short delay is half of one.
    void delay(int count = 1);
    void shortDelay();
    // Waits until more than moreThan bytes are waiting or delays CAT delays passed.
    void waitForInput(int moreThan, int delays);
    QByteArray readAll();
    void clearInput();

private:
    void throwIfDeviceLost() const;

    const QString &m_settingsRoot;
    platform::Waiter &m_waiter;
    std::unique_ptr<platform::serial::SerialPort> m_port;
    std::function<void(const platform::serial::PortReport &)> m_onReport;
    int m_delayMs = 0;
};

} // namespace velkora::radio
