#pragma once
// One serial port of a program (a radio's CAT line, a rotor interface). The
// device name is a Windows-style port name ("COM3"), turned into a device by
// the port map when the port opens. Writes return once the bytes are with the
// driver; reads never wait: callers poll inputCount() against their clock.
// Every failure throws SerialError, whose text the caller may show.

#include <QByteArray>
#include <QSerialPort>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>
#include <stdexcept>

namespace velkora::platform {

class SerialError : public std::runtime_error {
public:
    explicit SerialError(const QString &message) : std::runtime_error(message.toStdString()) {}
};

enum class Parity { None, Odd, Even };
enum class FlowControl { None, XonXoff, RtsCts };

class SerialPort {
public:
    // settingsRoot holds ComPorts.SQF, read at each open.
    explicit SerialPort(QString settingsRoot);
    ~SerialPort();
    SerialPort(const SerialPort &) = delete;
    SerialPort &operator=(const SerialPort &) = delete;

    void setDeviceName(const QString &name);
    const QString &deviceName() const { return m_deviceName; }

    // Settings take effect at once on an open port, else at open.
    void setBaudRate(int baud);
    void setDataBits(int bits);
    void setParity(Parity parity);
    void setStopBits(int bits);
    void setFlowControl(FlowControl flow);

    // Fails when the name is no port name, the port map cannot be read, or
    // the device is missing or busy.
    void open();
    void close();
    bool isOpen() const { return m_port.isOpen(); }

    // Line signals never fail: a device without modem lines (a
    // pseudo-terminal, some adapters) simply has none to set. A state set
    // while closed is applied at open.
    void setRts(bool on);
    void setDtr(bool on);
    // Clear To Send; false where the device has no such line.
    bool cts();
    // Called on the event loop when CTS changes while the port is open.
    void setCtsChangedHandler(std::function<void(bool cts)> handler);

    // Writes every byte as given, 0x00 included.
    void write(const QByteArray &bytes);
    // Bytes waiting to be read.
    qint64 inputCount();
    // All bytes waiting, possibly none.
    QByteArray readAll();
    // Discards the bytes waiting.
    void clearInput();

private:
    void fetchInput();
    void check(bool ok, const char *action);
    [[noreturn]] void fail(const QString &reason);
    void applyLines();
    void pollCts();

    QString m_settingsRoot;
    QString m_deviceName;
    QSerialPort m_port;
    std::optional<bool> m_rts;
    std::optional<bool> m_dtr;
    std::function<void(bool)> m_onCtsChanged;
    QTimer m_ctsPoll;
    bool m_lastCts = false;
};

} // namespace velkora::platform
