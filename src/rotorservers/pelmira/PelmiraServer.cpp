/*
 * Drives the EGIS controller over a serial port. open() asks the controller for its current
 * angles, target() only records new texts and starts the send timer, and each sendStep() tick
 * writes at most one changed angle, alternating azimuth and elevation. A low CTS line blocks
 * sending; ctsChanged keeps the flag and ends the waiting state the window shows.
 */
#include "rotorservers/pelmira/PelmiraServer.h"

#include "platform/serial/SerialPort.h"
#include "rotorservers/NotSteering.h"
#include "rotorservers/TargetCommand.h"

namespace velkora::rotorservers::pelmira {

QString controllerAngle(const QString &text)
{
    // Texts of six or more characters pass untouched; shorter ones are reparsed and padded, so
    // "45.5" becomes "045.50" and "7" becomes "007.00".
    return text.size() < 6 ? formatFixed(targetValue(text), 2) : text;
}

QString portFailureMessage(int portNumber)
{
    return "Port " + QString::number(portNumber) + " could not be opened!\n"
           "Make sure that the port is available and not in use.\n"
           "The port number will now be set to 0.\n"
           "Open menu \"Setup\" and  select a proper port.\n"
           "Then restart Velkora and Pelmira.";
}

QString controllerOffMessage()
{
    return "No signal from the Egis control box!\n"
           "Please, switch it on and click OK.\n"
           "If it was on, please, check the connections and COM port settings,\n"
           "then restart the program.";
}

PelmiraServer::PelmiraServer(ServerPort &port, platform::DialogService &dialogs, Wait wait)
    : m_port(port), m_dialogs(dialogs), m_wait(std::move(wait))
{
    m_sendTimer.setInterval(kSendStepMs);
    QObject::connect(&m_sendTimer, &QTimer::timeout, [this] { sendStep(); });
}

void PelmiraServer::readSettings(const QString &folder)
{
    m_settings = readSettingsOrNoPort<PelmiraSettings>(folder, "Pelmira", "Store", m_dialogs, m_notSteering);
}

void PelmiraServer::open()
{
    if (!openSettingsPort(m_port, m_settings.portNumber, m_settings.portBaud(),
                          portFailureMessage(m_settings.portNumber), m_dialogs, m_notSteering))
        return;
    m_port.setCtsChangedHandler([this](bool cts) { ctsChanged(cts); });
    // The CTS level at opening decides between the waiting message and minimising; later changes
    // come through ctsChanged.
    m_cts = m_port.cts();
    if (!m_cts) {
        m_waiting = true;
        if (onWaitingChanged)
            onWaitingChanged(true);
    } else if (onReady) {
        onReady();
    }
    m_port.clearInput();
    m_sentAzimuth = query("AZ");
    m_sentElevation = query("EL");
    // The last-sent texts start as the controller's own angles, so an angle it already holds is
    // not sent again and the first direction is judged against its real position.
    m_sentAzimuthValue = targetValue(m_sentAzimuth);
    m_sentElevationValue = targetValue(m_sentElevation);
}

void PelmiraServer::ctsChanged(bool cts)
{
    m_cts = cts;
    if (cts && m_waiting) {
        m_waiting = false;
        if (onWaitingChanged)
            onWaitingChanged(false);
    }
}

QByteArray PelmiraServer::command(const char *name, const QString &value) const
{
    QByteArray bytes;
    // With the default codes 38 and 42 and azimuth "045.50" the bytes are "&* AZ=045.50" followed
    // by CR.
    bytes += static_cast<char>(m_settings.code1);
    bytes += static_cast<char>(m_settings.code2);
    bytes += " ";
    bytes += name;
    bytes += "=";
    bytes += value.toLatin1();
    bytes += '\r';
    return bytes;
}

QByteArray PelmiraServer::setAzimuthCommand(const QString &azimuth) const
{
    return command("AZ", azimuth);
}

QByteArray PelmiraServer::setElevationCommand(const QString &elevation) const
{
    return command("EL", elevation);
}

QString PelmiraServer::query(const char *name)
{
    write(command(name, "?"));
    // Without a wait function the answer is whatever input has already arrived.
    if (m_wait)
        m_wait(kQueryWaitMs);
    // The answer carries the angle in its characters 4 to 9.
    return QString::fromLatin1(m_port.readAll()).mid(3, 6);
}

void PelmiraServer::write(const QByteArray &bytes)
{
    try {
        m_port.write(bytes);
    } catch (const platform::serial::SerialError &) {
        // A lost step: the next change is sent anyway.
    }
}

void PelmiraServer::target(const QString &command)
{
    const auto texts = parseTarget(command);
    if (!texts)
        return;
    m_azimuth = controllerAngle(texts->azimuth);
    m_elevation = controllerAngle(texts->elevation);
    if (onTargetShown)
        onTargetShown(m_azimuth, m_elevation, " EGIS " + m_azimuth + " / " + m_elevation);
    // Starting an active QTimer restarts its period, so a stream of targets would otherwise
    // postpone every send.
    if (!m_sendTimer.isActive())
        m_sendTimer.start();
}

void PelmiraServer::stopMotion()
{
    m_sendTimer.stop();
}

void PelmiraServer::show(Direction direction)
{
    if (onDirection)
        onDirection(direction);
}

void PelmiraServer::sendStep()
{
    // No port, a closed port or low CTS skips the tick; the timer keeps running, so sending
    // resumes by itself.
    if (m_settings.portNumber <= 0 || !m_port.isOpen() || !m_cts)
        return;
    // m_azimuthDue alternates the axes: after an azimuth send the next tick looks at elevation
    // first.
    if (m_azimuthDue && m_azimuth != m_sentAzimuth) {
        write(setAzimuthCommand(m_azimuth));
        const double value = targetValue(m_azimuth);
        show(value < m_sentAzimuthValue ? Direction::Left : Direction::Right);
        m_sentAzimuth = m_azimuth;
        m_sentAzimuthValue = value;
        m_azimuthDue = false;
        return;
    }
    // Elevation unchanged: the display goes idle and azimuth becomes due, so a changed azimuth
    // waits at most one more tick.
    if (m_elevation == m_sentElevation) {
        show(Direction::Idle);
        m_azimuthDue = true;
        return;
    }
    write(setElevationCommand(m_elevation));
    const double value = targetValue(m_elevation);
    show(value < m_sentElevationValue ? Direction::Down : Direction::Up);
    m_sentElevation = m_elevation;
    m_sentElevationValue = value;
    m_azimuthDue = true;
}

void PelmiraServer::manualCommand(const QString &text)
{
    if (m_settings.portNumber > 0 && m_port.isOpen())
        write(text.toLatin1() + '\r');
}

void PelmiraServer::shutDown()
{
    m_sendTimer.stop();
    m_port.close();
}

} // namespace velkora::rotorservers::pelmira
