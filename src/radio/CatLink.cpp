/*
 * Owns radio 1's serial port behind checks that turn a lost device into a SerialError, and paces
 * traffic through the shared waiter in units of the CAT delay. open must come before write; reads
 * and waits on a closed link return at once.
 */
#include "radio/CatLink.h"

namespace velkora::radio {

CatLink::CatLink(const QString &settingsRoot, platform::Waiter &waiter) : m_settingsRoot(settingsRoot), m_waiter(waiter)
{
}

void CatLink::open(const LinkSettings &settings)
{
    // The port is set up and opened before it replaces m_port, so an open that throws leaves
    // m_port as it was.
    auto port = std::make_unique<platform::serial::SerialPort>(m_settingsRoot);
    port->setReportHandler(m_onReport);
    port->setDeviceName(platform::serial::comPortName(settings.portNumber));
    port->setDataBits(8);
    port->setParity(platform::serial::Parity::None);
    port->setStopBits(settings.stopBits);
    port->setBaudRate(settings.baudRate);
    port->open();
    m_port = std::move(port);
    delay();
    m_port->setRts(settings.rts);
    m_port->setDtr(settings.dtr);
}

void CatLink::close()
{
    if (m_port)
        m_port->close();
    m_port.reset();
}

void CatLink::throwIfDeviceLost() const
{
    // The port waits for its device to come back; until then the radio counts as lost.
    if (m_port && m_port->deviceLost())
        throw platform::serial::SerialError(m_port->deviceName() + " has gone away");
}

void CatLink::setDtr(bool on)
{
    if (m_port)
        m_port->setDtr(on);
}

void CatLink::write(const QByteArray &bytes)
{
    if (!isOpen())
        throw platform::serial::SerialError("port is not open");
    throwIfDeviceLost();
    m_port->write(bytes);
    // Checked again after writing, so a loss seen during the write reaches the caller.
    throwIfDeviceLost();
}

// Example: with a 50 ms delay, delay(2) waits 100 ms and shortDelay 25 ms.
void CatLink::delay(int count) { m_waiter.wait(count * m_delayMs); }

void CatLink::shortDelay() { m_waiter.wait(m_delayMs / 2); }

void CatLink::waitForInput(int moreThan, int delays)
{
    if (!isOpen())
        return;
    // The predicate ends the wait as soon as more than moreThan bytes are waiting.
    m_waiter.wait(delays * m_delayMs, [this, moreThan] { return m_port->inputCount() > moreThan; });
}

QByteArray CatLink::readAll()
{
    if (!isOpen())
        return {};
    const QByteArray bytes = m_port->readAll();
    // Bytes read before a loss is seen are dropped along with the exception.
    throwIfDeviceLost();
    return bytes;
}

void CatLink::clearInput()
{
    if (isOpen())
        m_port->clearInput();
    throwIfDeviceLost();
}

} // namespace velkora::radio
