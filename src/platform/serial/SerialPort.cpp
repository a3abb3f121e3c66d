#include "platform/serial/SerialPort.h"

#include "platform/SettingsFile.h"
#include "platform/serial/ComPortMap.h"

#include <QDeadlineTimer>

namespace velkora::platform {

namespace {

// How long a write may take to reach the driver before it counts as failed.
constexpr int kWriteTimeoutMs = 2000;
// The serial driver reports no CTS changes by itself, so the line is polled.
constexpr int kCtsPollMs = 20;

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

SerialPort::SerialPort(QString settingsRoot) : m_settingsRoot(std::move(settingsRoot))
{
    m_port.setBaudRate(QSerialPort::Baud9600);
    m_port.setDataBits(QSerialPort::Data8);
    m_port.setParity(QSerialPort::NoParity);
    m_port.setStopBits(QSerialPort::OneStop);
    m_port.setFlowControl(QSerialPort::NoFlowControl);
    m_ctsPoll.setInterval(kCtsPollMs);
    QObject::connect(&m_ctsPoll, &QTimer::timeout, [this] { pollCts(); });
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
    QString device;
    try {
        device = ComPortMap::load(m_settingsRoot).deviceFor(*number);
    } catch (const SettingsError &error) {
        fail(QStringLiteral("%1: %2").arg(error.fileName(), error.reason()));
    }
    m_port.setPortName(device);
    if (!m_port.open(QIODevice::ReadWrite)) {
        const QString reason = m_port.errorString();
        m_port.clearError();
        throw SerialError(QStringLiteral("cannot open %1 (%2): %3").arg(m_deviceName, device, reason));
    }
    applyLines();
    m_lastCts = cts();
    if (m_onCtsChanged)
        m_ctsPoll.start();
}

void SerialPort::close()
{
    m_ctsPoll.stop();
    if (m_port.isOpen())
        m_port.close();
    m_port.clearError();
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
    if (!m_port.isOpen())
        fail(QStringLiteral("%1 is not open").arg(m_deviceName));
    if (m_port.write(bytes) != bytes.size())
        fail(QStringLiteral("cannot write to %1: %2").arg(m_deviceName, m_port.errorString()));
    // QSerialPort only buffers; push the bytes to the driver now, since the
    // caller may busy-wait next without running the event loop.
    const QDeadlineTimer deadline(kWriteTimeoutMs);
    while (m_port.bytesToWrite() > 0) {
        if (!m_port.waitForBytesWritten(deadline.remainingTime()))
            fail(QStringLiteral("cannot write to %1: %2").arg(m_deviceName, m_port.errorString()));
    }
}

qint64 SerialPort::inputCount()
{
    fetchInput();
    return m_port.bytesAvailable();
}

QByteArray SerialPort::readAll()
{
    fetchInput();
    return m_port.readAll();
}

void SerialPort::clearInput()
{
    fetchInput();
    m_port.readAll();
    m_port.clear(QSerialPort::Input);
    m_port.clearError();
}

void SerialPort::fetchInput()
{
    if (!m_port.isOpen())
        fail(QStringLiteral("%1 is not open").arg(m_deviceName));
    // A zero wait moves whatever the driver holds into the port's buffer
    // without blocking; its time-out only means nothing was there.
    m_port.waitForReadyRead(0);
    const QSerialPort::SerialPortError error = m_port.error();
    if (error != QSerialPort::NoError && error != QSerialPort::TimeoutError)
        fail(QStringLiteral("cannot read from %1: %2").arg(m_deviceName, m_port.errorString()));
    m_port.clearError();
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

} // namespace velkora::platform
