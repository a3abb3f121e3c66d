#include "platform/serial/SerialPort.h"

#include "platform/SettingsFile.h"
#include "platform/serial/ComPortMap.h"

#include <QDeadlineTimer>
#include <QThread>

#include <cerrno>
#include <sys/ioctl.h>
#include <termios.h>

namespace velkora::platform::serial {

namespace {

// How long a write may take to reach the driver before it counts as failed.
constexpr int kWriteTimeoutMs = 2000;
// The serial driver reports no CTS changes by itself, so the line is polled.
constexpr int kCtsPollMs = 20;
// How often a port whose device went away tries to open it again.
constexpr int kReopenMs = 3000;
// How long a close waits for the bytes still queued to leave (a stuck
// hardware handshake must not hold the program at quit).
constexpr int kDrainTimeoutMs = 2000;
constexpr int kDrainPollMs = 5;

QSerialPort::Parity toQt(Parity parity)
{
    switch (parity) {
    case Parity::Odd:
        return QSerialPort::OddParity;
    case Parity::Even:
        return QSerialPort::EvenParity;
    case Parity::None:
        break;
    }
    return QSerialPort::NoParity;
}

QSerialPort::FlowControl toQt(FlowControl flow)
{
    switch (flow) {
    case FlowControl::XonXoff:
        return QSerialPort::SoftwareControl;
    case FlowControl::RtsCts:
        return QSerialPort::HardwareControl;
    case FlowControl::None:
        break;
    }
    return QSerialPort::NoFlowControl;
}

} // namespace

QString portFailureText(const QString &programMessage, const SerialError &error)
{
    if (error.inPortMap())
        return error.message();
    return programMessage + QStringLiteral("\n\n") + error.message();
}

SerialPort::SerialPort(QString settingsRoot) : m_settingsRoot(std::move(settingsRoot))
{
    m_port.setBaudRate(QSerialPort::Baud9600);
    m_port.setDataBits(QSerialPort::Data8);
    m_port.setParity(QSerialPort::NoParity);
    m_port.setStopBits(QSerialPort::OneStop);
    m_port.setFlowControl(QSerialPort::NoFlowControl);
    m_ctsPoll.setInterval(kCtsPollMs);
    QObject::connect(&m_ctsPoll, &QTimer::timeout, [this] { pollCts(); });
    m_reopen.setInterval(kReopenMs);
    QObject::connect(&m_reopen, &QTimer::timeout, [this] { reopen(); });
    // A device that fails while nobody writes (a read on the event loop) is
    // noticed here; the port is closed outside the port's own signal.
    QObject::connect(&m_port, &QSerialPort::errorOccurred, &m_port, [this] {
        if (!m_open || m_lost || !deviceError())
            return;
        const int openCount = m_openCount;
        const QString reason = m_port.errorString();
        QMetaObject::invokeMethod(
            &m_port,
            [this, openCount, reason] {
                if (openCount == m_openCount)
                    deviceFailed(reason);
            },
            Qt::QueuedConnection);
    });
}

SerialPort::~SerialPort() { close(); }

void SerialPort::setDeviceName(const QString &name) { m_deviceName = name; }

void SerialPort::setBaudRate(int baud) { check(m_port.setBaudRate(baud), "set the baud rate of"); }

void SerialPort::setDataBits(int bits)
{
    if (bits < 5 || bits > 8)
        fail(QStringLiteral("%1 data bits are not possible").arg(bits));
    check(m_port.setDataBits(static_cast<QSerialPort::DataBits>(bits)), "set the data bits of");
}

void SerialPort::setParity(Parity parity) { check(m_port.setParity(toQt(parity)), "set the parity of"); }

void SerialPort::setStopBits(int bits)
{
    if (bits != 1 && bits != 2)
        fail(QStringLiteral("%1 stop bits are not possible").arg(bits));
    check(m_port.setStopBits(bits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop), "set the stop bits of");
}

void SerialPort::setFlowControl(FlowControl flow) { check(m_port.setFlowControl(toQt(flow)), "set the flow control of"); }

void SerialPort::open()
{
    close();
    const std::optional<int> number = comPortNumber(m_deviceName);
    if (!number)
        fail(QStringLiteral("\"%1\" is not a port name").arg(m_deviceName));
    ComPortMap map;
    try {
        map = ComPortMap::load(m_settingsRoot);
    } catch (const SettingsError &error) {
        m_port.clearError();
        throw SerialError(QStringLiteral("%1 could not be opened: %2, %3")
                              .arg(m_deviceName, error.filePath(), error.reason()),
                          true);
    }
    m_port.setPortName(map.deviceFor(*number));
    if (!m_port.open(QIODevice::ReadWrite)) {
        const QString reason = m_port.errorString();
        m_port.clearError();
        throw SerialError(QStringLiteral("cannot open %1 (%2): %3").arg(m_deviceName, map.describe(*number), reason));
    }
    m_open = true;
    ++m_openCount;
    applyLines();
    m_lastCts = cts();
    if (m_onCtsChanged)
        m_ctsPoll.start();
}

void SerialPort::close()
{
    const bool drain = m_open && !m_lost;
    m_open = false;
    m_lost = false;
    ++m_openCount;
    m_reopen.stop();
    m_ctsPoll.stop();
    if (m_port.isOpen()) {
        if (drain)
            drainOutput();
        m_port.close();
    }
    m_port.clearError();
}

void SerialPort::drainOutput()
{
    // Closing restores the device's earlier settings (its speed among them)
    // at once; the last command written (a CAT off, say) has to have left at
    // the link's own speed before that.
    const int fd = int(m_port.handle());
    if (fd < 0)
        return;
    const QDeadlineTimer deadline(kDrainTimeoutMs);
    int queued = 0;
    while (::ioctl(fd, TIOCOUTQ, &queued) == 0 && queued > 0) {
        if (deadline.hasExpired())
            return; // held up by the handshake: what is left cannot go out anyway
        QThread::msleep(kDrainPollMs);
    }
    // The queue is empty; tcdrain waits for the transmitter's last characters.
    while (::tcdrain(fd) != 0 && errno == EINTR) {
    }
}

bool SerialPort::deviceError() const
{
    switch (m_port.error()) {
    case QSerialPort::DeviceNotFoundError:
    case QSerialPort::ResourceError:
    case QSerialPort::ReadError:
    case QSerialPort::WriteError:
    case QSerialPort::UnknownError:
        return true;
    default:
        return false;
    }
}

void SerialPort::deviceFailed(const QString &reason)
{
    if (!m_open || m_lost)
        return;
    m_lost = true;
    // Closing drops the bytes the driver refused, which Qt would otherwise
    // retry on every pass of the event loop.
    m_ctsPoll.stop();
    m_port.close();
    m_port.clearError();
    m_reopen.start();
    report({false, QStringLiteral("%1 (%2) has gone away (%3).").arg(m_deviceName, m_port.portName(), reason)});
}

void SerialPort::reopen()
{
    if (!m_port.open(QIODevice::ReadWrite)) {
        m_port.clearError();
        return;
    }
    m_reopen.stop();
    m_lost = false;
    ++m_openCount;
    applyLines();
    if (m_onCtsChanged)
        m_ctsPoll.start();
    report({true, QStringLiteral("%1 (%2) is back.").arg(m_deviceName, m_port.portName())});
}

void SerialPort::report(const PortReport &report)
{
    // Delivered on the event loop: the failure may surface deep inside a
    // caller's command sequence, which a message box must not interrupt.
    QMetaObject::invokeMethod(
        &m_port,
        [this, report] {
            if (m_onReport)
                m_onReport(report);
        },
        Qt::QueuedConnection);
}

void SerialPort::setRts(bool on)
{
    m_rts = on;
    applyLines();
}

void SerialPort::setDtr(bool on)
{
    m_dtr = on;
    applyLines();
}

void SerialPort::applyLines()
{
    if (!m_port.isOpen())
        return;
    // Failures mean the device has no such line; they are not errors here.
    if (m_rts)
        m_port.setRequestToSend(*m_rts);
    if (m_dtr)
        m_port.setDataTerminalReady(*m_dtr);
    m_port.clearError();
}

bool SerialPort::cts()
{
    if (!m_port.isOpen())
        return false;
    const bool on = m_port.pinoutSignals().testFlag(QSerialPort::ClearToSendSignal);
    m_port.clearError();
    return on;
}

void SerialPort::setCtsChangedHandler(std::function<void(bool)> handler)
{
    m_onCtsChanged = std::move(handler);
    if (m_onCtsChanged && m_port.isOpen())
        m_ctsPoll.start();
    else
        m_ctsPoll.stop();
}

void SerialPort::pollCts()
{
    const bool now = cts();
    if (now == m_lastCts)
        return;
    m_lastCts = now;
    m_onCtsChanged(now);
}

void SerialPort::write(const QByteArray &bytes)
{
    if (!m_open)
        fail(QStringLiteral("%1 is not open").arg(m_deviceName));
    if (m_lost)
        return;
    if (m_port.write(bytes) != bytes.size()) {
        deviceFailed(m_port.errorString());
        return;
    }
    // QSerialPort only buffers; push the bytes to the driver now, since the
    // caller may busy-wait next without running the event loop.
    const QDeadlineTimer deadline(kWriteTimeoutMs);
    while (m_port.bytesToWrite() > 0) {
        if (m_port.waitForBytesWritten(deadline.remainingTime()))
            continue;
        if (deviceError()) {
            deviceFailed(m_port.errorString());
            return;
        }
        fail(QStringLiteral("cannot write to %1: %2").arg(m_deviceName, m_port.errorString()));
    }
}

qint64 SerialPort::inputCount()
{
    return fetchInput() ? m_port.bytesAvailable() : 0;
}

QByteArray SerialPort::readAll()
{
    return fetchInput() ? m_port.readAll() : QByteArray();
}

void SerialPort::clearInput()
{
    if (!fetchInput())
        return;
    m_port.readAll();
    m_port.clear(QSerialPort::Input);
    m_port.clearError();
}

bool SerialPort::fetchInput()
{
    if (!m_open)
        fail(QStringLiteral("%1 is not open").arg(m_deviceName));
    if (m_lost)
        return false;
    // A zero wait moves whatever the driver holds into the port's buffer
    // without blocking; its time-out only means nothing was there.
    m_port.waitForReadyRead(0);
    if (deviceError()) {
        deviceFailed(m_port.errorString());
        return false;
    }
    const QSerialPort::SerialPortError error = m_port.error();
    if (error != QSerialPort::NoError && error != QSerialPort::TimeoutError)
        fail(QStringLiteral("cannot read from %1: %2").arg(m_deviceName, m_port.errorString()));
    m_port.clearError();
    return true;
}

void SerialPort::check(bool ok, const char *action)
{
    // Before open the values are only stored, and storing cannot fail.
    if (!ok)
        fail(QStringLiteral("cannot %1 %2: %3").arg(QLatin1String(action), m_deviceName, m_port.errorString()));
}

void SerialPort::fail(const QString &reason)
{
    m_port.clearError();
    throw SerialError(reason);
}

} // namespace velkora::platform::serial
