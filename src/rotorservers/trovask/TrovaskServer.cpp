/*
 * Drives the interface over the serial port with two timers: m_repeat marks the last command
 * pending every 2 s, and the single-shot m_pause blocks writes for 0.5 s after each write, then
 * sends whatever became pending meanwhile. target and manualCommand set m_lastCommand, while
 * sendPending is the only place that writes to the port. stopMotion halts the repetition and drops
 * anything pending; shutDown also stops the pause and closes the port.
 */
#include "rotorservers/trovask/TrovaskServer.h"

#include "platform/serial/SerialPort.h"
#include "rotorservers/NotSteering.h"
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

TrovaskServer::TrovaskServer(ServerPort &port, platform::DialogService &dialogs) : m_port(port), m_dialogs(dialogs)
{
    m_repeat.setInterval(kRepeatMs);
    QObject::connect(&m_repeat, &QTimer::timeout, [this] { repeat(); });
    m_pause.setSingleShot(true);
    m_pause.setInterval(kWirePauseMs);
    QObject::connect(&m_pause, &QTimer::timeout, [this] { sendPending(); });
}

void TrovaskServer::readSettings(const QString &folder)
{
    m_settings = readSettingsOrNoPort<TrovaskSettings>(folder, "Trovask", "Save", m_dialogs, m_notSteering);
}

void TrovaskServer::open()
{
    // The repetition starts only when the port opened; after a failure the timer stays off.
    if (openSettingsPort(m_port, m_settings.portNumber, m_settings.baudRate.toInt(),
                         portFailureMessage(m_settings.portNumber), m_dialogs, m_notSteering))
        m_repeat.start();
}

void TrovaskServer::target(const QString &command)
{
    const auto texts = parseTarget(command);
    if (!texts)
        return;
    const MappedAngles mapped =
        mapAngles(targetValue(texts->azimuth), targetValue(texts->elevation), m_settings);
    // The angles are mapped before this check, but nothing is shown or sent without a chosen, open
    // port.
    if (m_settings.portNumber <= 0 || !m_port.isOpen())
        return;
    if (onTargetShown)
        onTargetShown(texts->azimuth, texts->elevation,
                      "Trovask " + formatFixed(mapped.azimuth, 1) + "/" + formatFixed(mapped.elevation, 1));
    m_lastCommand = trovaskCommand(mapped);
    // The new command is sent at once; if the pause still runs, sendPending returns and the
    // pause's timeout sends it, so only the newest target waits.
    m_pending = true;
    ensureRepeating();
    sendPending();
}

void TrovaskServer::manualCommand(const QString &text)
{
    // Not marked pending: the text goes out at the next repetition tick, up to 2 s later.
    m_lastCommand = text;
    ensureRepeating();
}

void TrovaskServer::ensureRepeating()
{
    if (m_port.isOpen() && !m_repeat.isActive())
        m_repeat.start();
}

void TrovaskServer::repeat()
{
    if (!m_port.isOpen())
        return;
    m_pending = true;
    sendPending();
}

void TrovaskServer::sendPending()
{
    // In each of these cases the pending flag stays as it is, so the pause's timeout or the next
    // tick sends the command.
    if (!m_pending || m_pause.isActive() || !m_port.isOpen())
        return;
    // Cleared before the write, so a failed write is not retried until the next tick marks the
    // command again.
    m_pending = false;
    try {
        m_port.write(m_lastCommand.toLatin1());
    } catch (const platform::serial::SerialError &) {
        return; // the 2-second repetition tries again
    }
    m_pause.start();
}

void TrovaskServer::stopMotion()
{
    m_repeat.stop();
    m_pending = false;
}

void TrovaskServer::shutDown()
{
    stopMotion();
    // Stopping the pause too means no timeout reaches sendPending after the port is closed.
    m_pause.stop();
    m_port.close();
}

} // namespace velkora::rotorservers::trovask
