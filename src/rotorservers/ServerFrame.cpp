/*
 * Runs a rotor server's DDE side. start registers the rotor topic and any shared topics. Incoming
 * lines become targets, repeats, ClientOn or Close, and the hardware is told to stop or shut down.
 * Close starts a countdown on m_closeTimer; a ClientOn during it cancels the countdown, otherwise
 * closeTick ends the program through quit. quit saves the window place and refuses while a client
 * is connected.
 */
#include "rotorservers/ServerFrame.h"

#include "platform/SettingsFile.h"
#include "platform/dde/DdeConversation.h"

#include <QDir>

#include <cstdio>

namespace velkora::rotorservers {

QString alreadyRunningMessage(const QString &program)
{
    return program + " is already running and holds its port.\n"
                     "This second " + program + " ends; the running one serves Velkora.";
}

bool startServing(ServerFrame &frame, const QString &program, platform::DialogService &dialogs)
{
    // Only a second running copy ends the program; when no DDE link can be served, the server
    // keeps running and notes the cause on stderr.
    switch (frame.start()) {
    case ServerFrame::Start::AlreadyRunning:
        dialogs.warn(alreadyRunningMessage(program));
        return false;
    case ServerFrame::Start::NoService:
        std::fprintf(stderr, "%s serves no DDE link: %s\n", qPrintable(program), qPrintable(frame.errorString()));
        break;
    case ServerFrame::Start::Serving:
        break;
    }
    return true;
}

ServerFrame::ServerFrame(ServerIdentity identity, ServerHardware &hardware, QString socketFolder)
    : m_identity(std::move(identity)), m_hardware(hardware), m_socketFolder(std::move(socketFolder)),
      m_dde(m_identity.service, m_socketFolder)
{
    m_closeTimer.setInterval(m_identity.closeTickMs);
    QObject::connect(&m_closeTimer, &QTimer::timeout, [this] { closeTick(); });
}

ServerFrame::Start ServerFrame::start()
{
    // A failed start is told apart by probing: a running copy answers on the rotor topic, and
    // otherwise the service itself is unavailable.
    if (!m_dde.start()) {
        platform::dde::DdeConversation probe(m_socketFolder);
        return probe.connect(m_identity.service, kRotorServerTopic) ? Start::AlreadyRunning : Start::NoService;
    }
    platform::dde::DdeServer::TopicHandlers handlers;
    handlers.onExecute = [this](const QStringList &lines) { execute(lines); };
    handlers.onClose = [this](quint64 conversation) { conversationClosed(conversation); };
    m_dde.addTopic(kRotorServerTopic, handlers);
    for (const SharedTopic &topic : m_sharedTopics) {
        platform::dde::DdeServer::TopicHandlers shared;
        // Shared topics reuse the same close handler, so a closed conversation on them is judged
        // by the same m_client check.
        shared.onExecute = [this, &topic](const QStringList &lines) { executeShared(topic, lines); };
        shared.onClose = handlers.onClose;
        m_dde.addTopic(topic.name, shared);
    }
    return Start::Serving;
}

void ServerFrame::execute(const QStringList &lines)
{
    // An empty macro repeats the last target, and any first line other than ClientOn or Close is
    // passed on whole as a target.
    if (lines.isEmpty()) {
        m_hardware.repeatTarget();
        return;
    }
    const QString command = lines.first();
    if (command == "ClientOn")
        clientOn();
    else if (command == "Close")
        close();
    else
        m_hardware.target(command);
}

void ServerFrame::executeShared(const SharedTopic &topic, const QStringList &lines)
{
    // On a shared topic, an empty macro does nothing, beforeClose runs before the common close,
    // and other commands go to the topic's own handler when it has one.
    if (lines.isEmpty())
        return;
    const QString command = lines.first();
    if (command == "ClientOn") {
        clientOn();
    } else if (command == "Close") {
        if (topic.beforeClose)
            topic.beforeClose();
        close();
    } else if (topic.command) {
        topic.command(command);
    }
}

void ServerFrame::clientOn()
{
    m_client = m_dde.currentConversation();
    // A tracker started again right after its "Close" keeps this server.
    m_closeTimer.stop();
    m_closePending = false;
    setConnected(true);
}

void ServerFrame::close()
{
    m_closePending = true;
    setConnected(false);
    m_hardware.stopMotion();
    m_closeCount = 0;
    // The program quits on tick closeTickLimit + 1. For example, 500 ms ticks with a limit of 10
    // wait about 5.5 seconds.
    m_closeTimer.start();
}

void ServerFrame::setConnected(bool connected)
{
    m_connected = connected;
    if (onConnectedChanged)
        onConnectedChanged(connected);
}

void ServerFrame::conversationClosed(quint64 conversation)
{
    // Only the client's own conversation ends the link, and only while connected; unlike Close,
    // this starts no quit countdown.
    if (!m_connected || conversation != m_client)
        return;
    // The tracker ended without "Close": this server waits for the next one.
    setConnected(false);
    m_hardware.stopMotion();
}

void ServerFrame::closeTick()
{
    if (++m_closeCount > m_identity.closeTickLimit) {
        m_closeTimer.stop();
        quit();
    }
}

void ServerFrame::quitNow()
{
    // Clearing m_connected first lets quit go ahead even with a client attached.
    m_connected = false;
    quit();
}

bool ServerFrame::quit()
{
    // The window place is saved even when quitting is refused.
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
        // The file holds left and then top as two integers, the order in which writeWindowPlace
        // writes them.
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
        // The settings folder is created first, so the first save on a new system can succeed.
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
