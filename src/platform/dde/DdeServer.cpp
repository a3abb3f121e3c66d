#include "platform/dde/DdeServer.h"

#include "platform/UserFolders.h"

#include "platform/SettingsFile.h"
#include "platform/dde/DdeSocketFolder.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <set>

namespace velkora::platform::dde {

namespace {

// A client that lets this much unread data pile up is not reading any more.
constexpr qint64 kMaxPendingBytes = 1024 * 1024;
// How long start() waits to learn whether an existing socket has a live server.
constexpr int kProbeTimeoutMs = 500;
// How often the listener is checked.
constexpr int kListenerCheckMs = 1000;

QString key(const QString &name) { return name.toLower(); }

} // namespace

struct DdeServer::Topic {
    TopicHandlers handlers;
    std::map<QString, QByteArray> items; // keyed by lower-case name
};

struct DdeServer::Client {
    QLocalSocket *socket = nullptr;
    DdeFrameReader reader;
    QString topic;              // lower-case; empty until Hello
    std::set<QString> advised;  // lower-case item names
    QTimer *frameTimer = nullptr; // runs while a frame is incomplete; a child of the socket
    bool dropped = false;
    quint64 conversation = 0;
};

DdeServer::DdeServer(QString service, QString socketFolder)
    : m_service(std::move(service)),
      m_folder(socketFolder.isEmpty() ? defaultDdeSocketFolder() : std::move(socketFolder))
{
}

DdeServer::~DdeServer()
{
    // The sockets are children of the server and go with it; a socket that
    // closes then must not reach a client that is gone.
    for (const auto &client : m_clients) {
        if (!client->dropped)
            client->socket->disconnect();
    }
    m_clients.clear();
    if (m_server)
        m_server->close();
}

bool DdeServer::start()
{
    if (!ensurePrivateFolder(m_folder, &m_error))
        return false;
    const QString path = ddeSocketPath(m_folder, m_service);
    {
        QLocalSocket probe;
        probe.connectToServer(path);
        if (probe.waitForConnected(kProbeTimeoutMs)) {
            m_error = QStringLiteral("service %1 is already running").arg(m_service);
            return false;
        }
    }
    m_server = std::make_unique<QLocalServer>();
    if (!listen()) {
        m_server.reset();
        return false;
    }
    QObject::connect(m_server.get(), &QLocalServer::newConnection, m_server.get(), [this] { acceptClients(); });
    m_listenerCheck = std::make_unique<QTimer>();
    QObject::connect(m_listenerCheck.get(), &QTimer::timeout, m_server.get(), [this] { checkListener(); });
    m_listenerCheck->start(kListenerCheckMs);
    return true;
}

bool DdeServer::listen()
{
    // Nobody answers: whatever is there was left by a dead process (or by
    // this one's failed listener).
    const QString path = ddeSocketPath(m_folder, m_service);
    QLocalServer::removeServer(path);
    if (!m_server->listen(path)) {
        m_error = QStringLiteral("cannot serve %1: %2").arg(m_service, m_server->errorString());
        return false;
    }
    m_error.clear();
    return true;
}

// When the toolkit cannot accept a connection it closes the listening
// socket and removes its file without telling anyone.
void DdeServer::checkListener()
{
    if (m_server->isListening() && m_server->socketDescriptor() >= 0)
        return;
    const QString reason = m_server->errorString();
    m_server->close();
    const bool listening = listen();
    if (!m_listenerLost) {
        std::fprintf(stderr, "Data exchange service %s stopped listening (%s); %s\n", qPrintable(m_service),
                     qPrintable(reason), listening ? "listening again" : "trying again");
    }
    m_listenerLost = !listening;
}

void DdeServer::addTopic(const QString &topic, TopicHandlers handlers)
{
    m_topics[key(topic)].handlers = std::move(handlers);
}

void DdeServer::addItem(const QString &topic, const QString &item)
{
    if (Topic *found = findTopic(topic))
        found->items.try_emplace(key(item));
}

void DdeServer::setItemText(const QString &topic, const QString &item, const QString &text)
{
    Topic *found = findTopic(topic);
    if (!found)
        return;
    const QString topicKey = key(topic);
    const QString itemKey = key(item);
    const QByteArray bytes = text.toLatin1();
    found->items[itemKey] = bytes;
    const QByteArray frame = encodeDdeFrame(DdeMessageType::Change, {itemKey.toLatin1(), bytes});
    for (const auto &client : m_clients) {
        if (!client->dropped && client->topic == topicKey && client->advised.count(itemKey))
            send(*client, frame);
    }
}

QString DdeServer::itemText(const QString &topic, const QString &item) const
{
    const Topic *found = findTopic(topic);
    if (!found)
        return {};
    const auto it = found->items.find(key(item));
    return it == found->items.end() ? QString() : QString::fromLatin1(it->second);
}

void DdeServer::acceptClients()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        const auto live = std::count_if(m_clients.begin(), m_clients.end(),
                                        [](const std::unique_ptr<Client> &c) { return !c->dropped; });
        if (live >= kMaxClients || !ddePeerIsSameUser(socket->socketDescriptor())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto client = std::make_unique<Client>();
        client->socket = socket;
        client->conversation = m_nextConversation++;
        Client *raw = client.get();
        raw->frameTimer = new QTimer(socket);
        raw->frameTimer->setSingleShot(true);
        QObject::connect(raw->frameTimer, &QTimer::timeout, socket, [this, raw] { drop(*raw); });
        m_clients.push_back(std::move(client));
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, raw] { readClient(*raw); });
        QObject::connect(socket, &QLocalSocket::disconnected, socket, [this, raw] { drop(*raw); });
        readClient(*raw); // bytes may have come with the connection
    }
}

void DdeServer::readClient(Client &client)
{
    if (client.dropped)
        return;
    client.reader.append(client.socket->readAll());
    DdeMessage message;
    bool progressed = false;
    while (!client.dropped) {
        const DdeFrameReader::Status status = client.reader.next(message);
        if (status == DdeFrameReader::Status::NeedMore) {
            watchFrame(client, progressed);
            return;
        }
        if (status == DdeFrameReader::Status::Malformed) {
            drop(client);
            return;
        }
        m_current = client.conversation;
        handle(client, message);
        m_current = 0;
        progressed = true;
    }
}

// A frame must arrive whole within the time limit, counted from its first
// bytes or from the last whole frame, so a trickling client is closed too.
void DdeServer::watchFrame(Client &client, bool progressed)
{
    if (!client.reader.hasPartialFrame())
        client.frameTimer->stop();
    else if (progressed || !client.frameTimer->isActive())
        client.frameTimer->start(kFrameTimeoutMs);
}

void DdeServer::handle(Client &client, const DdeMessage &message)
{
    const bool open = !client.topic.isEmpty();
    if (message.type == DdeMessageType::Hello && !open) {
        const QString topic = key(QString::fromLatin1(message.fields[0]));
        Topic *found = findTopic(topic);
        if (!found) {
            send(client, encodeDdeFrame(DdeMessageType::Refuse));
            client.socket->flush();
            drop(client);
            return;
        }
        client.topic = topic;
        send(client, encodeDdeFrame(DdeMessageType::Welcome));
        if (found->handlers.onOpen)
            found->handlers.onOpen();
        return;
    }
    if (!open) { // everything but one Hello needs an open conversation
        drop(client);
        return;
    }
    const TopicHandlers &handlers = m_topics[client.topic].handlers;
    switch (message.type) {
    case DdeMessageType::Execute:
        if (handlers.onExecute)
            handlers.onExecute(splitLines(message.fields[0]));
        return;
    case DdeMessageType::Poke:
        if (handlers.onPoke)
            handlers.onPoke(QString::fromLatin1(message.fields[0]), QString::fromLatin1(message.fields[1]));
        return;
    case DdeMessageType::Request:
    case DdeMessageType::Advise:
        answerItem(client, message.fields[0], QString::fromLatin1(message.fields[1]),
                   message.type == DdeMessageType::Advise);
        return;
    default: // a second Hello, or a message only a server sends
        drop(client);
        return;
    }
}

void DdeServer::answerItem(Client &client, const QByteArray &id, const QString &item, bool advise)
{
    if (!decodeDdeId(id)) {
        drop(client);
        return;
    }
    const Topic &topic = m_topics[client.topic];
    const auto it = topic.items.find(key(item));
    if (it == topic.items.end()) {
        send(client, encodeDdeFrame(DdeMessageType::Missing, {id}));
        return;
    }
    if (advise)
        client.advised.insert(it->first);
    send(client, encodeDdeFrame(DdeMessageType::Reply, {id, it->second}));
}

void DdeServer::send(Client &client, const QByteArray &frame)
{
    if (client.dropped)
        return;
    client.socket->write(frame);
    client.socket->flush();
    if (client.socket->bytesToWrite() > kMaxPendingBytes)
        drop(client);
}

void DdeServer::drop(Client &client)
{
    if (client.dropped)
        return;
    client.dropped = true;
    client.frameTimer->stop(); // the client is freed before the socket that owns the timer
    client.socket->disconnect();
    client.socket->abort();
    client.socket->deleteLater();
    if (!client.topic.isEmpty()) {
        const TopicHandlers &handlers = m_topics[client.topic].handlers;
        if (handlers.onClose)
            handlers.onClose(client.conversation);
    }
    // Removed later: drop() may run while a loop over the clients is under way.
    QTimer::singleShot(0, m_server.get(), [this] { purgeDropped(); });
}

void DdeServer::purgeDropped()
{
    std::erase_if(m_clients, [](const std::unique_ptr<Client> &client) { return client->dropped; });
}

DdeServer::Topic *DdeServer::findTopic(const QString &topic)
{
    const auto it = m_topics.find(key(topic));
    return it == m_topics.end() ? nullptr : &it->second;
}

const DdeServer::Topic *DdeServer::findTopic(const QString &topic) const
{
    const auto it = m_topics.find(key(topic));
    return it == m_topics.end() ? nullptr : &it->second;
}

} // namespace velkora::platform::dde
