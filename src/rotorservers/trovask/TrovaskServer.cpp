#include "rotorservers/trovask/TrovaskServer.h"

#include "platform/serial/SerialPort.h"
#include "rotorservers/TargetCommand.h"
#include "rotorservers/trovask/TrovaskMapping.h"

namespace velkora::rotorservers::trovask {

QString portFailureMessage(int portNumber)
{
    return "Port " + QString::number(portNumber) + " could not be opened!\n"
           "Make sure that the port is available and not in use.\n"
           "Open the menu \"Setup\" and select a proper COM port\n"
           "(select 0 if no port is available). Then click the \"Save\" button.\n"
           "Close Velkora and re-start it.";
}

TrovaskServer::TrovaskServer(TrovaskSettings settings, ServerPort &port, platform::DialogService &dialogs, Wait wait)
    : m_settings(std::move(settings)), m_port(port), m_dialogs(dialogs), m_wait(std::move(wait))
{
    m_repeat.setInterval(kRepeatMs);
    QObject::connect(&m_repeat, &QTimer::timeout, [this] { repeat(); });
}

void TrovaskServer::open()
{
    if (m_settings.portNumber <= 0)
        return;
    if (!m_port.open(m_settings.portNumber, m_settings.baudRate.toInt())) {
        m_dialogs.warn(portFailureMessage(m_settings.portNumber));
        m_settings.portNumber = 0;
        return;
    }
    m_repeat.start();
}

void TrovaskServer::target(const QString &command)
{
    const auto texts = parseTarget(command);
    if (!texts)
        return;
    const MappedAngles mapped =
        mapAngles(targetValue(texts->azimuth), targetValue(texts->elevation), m_settings);
    if (m_settings.portNumber <= 0 || !m_port.isOpen())
        return;
    if (onTargetShown)
        onTargetShown(texts->azimuth, texts->elevation,
                      "Trovask " + formatFixed(mapped.azimuth, 1) + "/" + formatFixed(mapped.elevation, 1));
    m_lastCommand = trovaskCommand(mapped);
    send();
}

void TrovaskServer::manualCommand(const QString &text)
{
    m_lastCommand = text;
}

void TrovaskServer::repeat()
{
    if (m_port.isOpen())
        send();
}

void TrovaskServer::send()
{
    try {
        m_port.write(m_lastCommand.toLatin1());
    } catch (const platform::SerialError &) {
        return; // the 2-second repetition tries again
    }
    if (m_wait)
        m_wait(kWriteWaitMs);
}

void TrovaskServer::shutDown()
{
    m_repeat.stop();
    m_port.close();
}

} // namespace velkora::rotorservers::trovask
