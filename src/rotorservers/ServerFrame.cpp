#include "rotorservers/ServerFrame.h"

#include "platform/SettingsFile.h"

#include <QDir>

namespace velkora::rotorservers {

ServerFrame::ServerFrame(ServerIdentity identity, ServerHardware &hardware, QString socketFolder)
    : m_identity(std::move(identity)), m_hardware(hardware), m_dde(m_identity.service, std::move(socketFolder))
{
    m_closeTimer.setInterval(m_identity.closeTickMs);
    QObject::connect(&m_closeTimer, &QTimer::timeout, [this] { closeTick(); });
}

bool ServerFrame::start()
{
    if (!m_dde.start())
        return false;
    platform::DdeServer::TopicHandlers handlers;
    handlers.onExecute = [this](const QStringList &lines) { execute(lines); };
    m_dde.addTopic(kRotorServerTopic, handlers);
    return true;
}

void ServerFrame::execute(const QStringList &lines)
{
    if (lines.isEmpty())
        return; // only the servers that hold a motor re-apply the last target
    const QString command = lines.first();
    if (command == "ClientOn") {
        m_connected = true;
        if (onConnectedChanged)
            onConnectedChanged(true);
    } else if (command == "Close") {
        m_connected = false;
        m_closePending = true;
        if (onConnectedChanged)
            onConnectedChanged(false);
        m_hardware.stopMotion();
        m_closeCount = 0;
        m_closeTimer.start();
    } else {
        m_hardware.target(command);
    }
}

void ServerFrame::closeTick()
{
    if (++m_closeCount > m_identity.closeTickLimit) {
        m_closeTimer.stop();
        quit();
    }
}

bool ServerFrame::quit()
{
    writeWindowPlace();
    if (m_connected)
        return false;
    m_hardware.shutDown();
    if (onEnd)
        onEnd();
    return true;
}

WindowPlace ServerFrame::readWindowPlace() const
{
    // A missing or unreadable file leaves the window where the system puts it.
    try {
        platform::SettingsReader reader(QDir(m_identity.settingsFolder).filePath(m_identity.positionFile));
        WindowPlace place;
        place.left = reader.integer();
        place.top = reader.integer();
        return place;
    } catch (const platform::SettingsError &) {
        return m_place;
    }
}

void ServerFrame::writeWindowPlace() const
{
    try {
        QDir().mkpath(m_identity.settingsFolder);
        platform::SettingsWriter(QDir(m_identity.settingsFolder).filePath(m_identity.positionFile))
            .integer(m_place.left)
            .integer(m_place.top)
            .commit();
    } catch (const platform::SettingsError &) {
        // The position is a convenience; the program ends all the same.
    }
}

} // namespace velkora::rotorservers
