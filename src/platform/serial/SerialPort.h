#pragma once
// One serial port of a program (a radio's CAT line, a rotor interface). The
// device name is a Windows-style port name ("COM3"), turned into a device by
// the port map when the port opens. Writes return once the bytes are with the
// driver; reads never wait: callers poll inputCount() against their clock.
// Failures throw SerialError, whose text the caller may show.
//
// A device that fails while open (a USB adapter pulled mid-pass) is not an
// error for the caller: the port reports the loss once, drops what is written
// and reads nothing instead of retrying the dead device, and opens the same
// device again every few seconds; once it is back, the port reports that and
// works as before, settings and line signals restored.

#include <QByteArray>
#include <QSerialPort>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>
#include <stdexcept>

namespace velkora::platform::serial {

class SerialError : public std::runtime_error {
public:
    // inPortMap: the port map itself is broken, so no other port number helps.
    explicit SerialError(const QString &message, bool inPortMap = false)
        : std::runtime_error(message.toStdString()), m_inPortMap(inPortMap)
    {
    }
    QString message() const { return QString::fromStdString(what()); }
    bool inPortMap() const { return m_inPortMap; }

private:
    bool m_inPortMap;
};

// A program's own message for a port that cannot be opened, with the serial
// layer's reason below it. A broken port map replaces the message: its advice
// (choose another port) would not help, the reason names the line to mend.
QString portFailureText(const QString &programMessage, const SerialError &error);

// The device of an open port went away (present false) or is back: one
// sentence naming the port, its device and, for a loss, the reason.
struct PortReport {
    bool present = false;
    QString text;
};
// What a user that keeps the port adds to a loss report.
inline constexpr const char *kPortReopenNote = "It is opened again as soon as the device is back.";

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
    // Open from open() to close(), also while its device is away.
    bool isOpen() const { return m_open; }
    bool deviceLost() const { return m_lost; }
    // Called on the event loop, once when the device goes away and once when it is back.
    void setReportHandler(std::function<void(const PortReport &)> handler) { m_onReport = std::move(handler); }

    // Line signals never fail: a device without modem lines (a
    // pseudo-terminal, some adapters) simply has none to set. A state set
    // while closed is applied at open.
    void setRts(bool on);
    void setDtr(bool on);
    // The DTR level last set (nothing before); a pseudo-terminal keeps it
    // here as the line state, having no modem lines of its own.
    std::optional<bool> dtr() const { return m_dtr; }
    // Clear To Send; false where the device has no such line.
    bool cts();
    // Called on the event loop when CTS changes while the port is open.
    void setCtsChangedHandler(std::function<void(bool cts)> handler);

    // Writes every byte as given, 0x00 included; while the device is away
    // the bytes are dropped.
    void write(const QByteArray &bytes);
    // Bytes waiting to be read.
    qint64 inputCount();
    // All bytes waiting, possibly none.
    QByteArray readAll();
    // Discards the bytes waiting.
    void clearInput();

private:
    // False while the device is away: there is nothing to read.
    bool fetchInput();
    void check(bool ok, const char *action);
    [[noreturn]] void fail(const QString &reason);
    void applyLines();
    // Waits, bounded, until everything written has left the port.
    void drainOutput();
    void pollCts();
    // The device failed under an open port: close it, report once, start re-opening.
    void deviceFailed(const QString &reason);
    void reopen();
    void report(const PortReport &report);
    // True when the port's last operation failed because of the device.
    bool deviceError() const;

    QString m_settingsRoot;
    QString m_deviceName;
    QSerialPort m_port;
    bool m_open = false;
    bool m_lost = false;
    // Counts opens, so a failure noticed on the event loop is not blamed on a later open.
    int m_openCount = 0;
    QTimer m_reopen;
    std::function<void(const PortReport &)> m_onReport;
    std::optional<bool> m_rts;
    std::optional<bool> m_dtr;
    std::function<void(bool)> m_onCtsChanged;
    QTimer m_ctsPoll;
    bool m_lastCts = false;
};

} // namespace velkora::platform::serial
