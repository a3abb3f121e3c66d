/*
 * Runs the client side over a local socket. connect() sends Hello and blocks until Welcome or
 * Refuse; askItem() sends a numbered Request or Advise and blocks in awaitReply() until the
 * matching Reply or Missing arrives. Incoming bytes pass through readIncoming() into the frame
 * reader and then handle(), which sets m_answer or m_reply for the waiting call and routes Change
 * messages to handlers by lower-case item. Changes that arrive during a wait are kept in
 * m_deferred and handed out from the event loop afterwards, and lose() ends the conversation when
 * the stream breaks or cannot be trusted.
 */
#include "platform/dde/DdeConversation.h"

#include "platform/dde/DdeSocketFolder.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QTimer>

namespace velkora::platform::dde {

namespace {

// A server that lets this much of our data pile up is not reading any more.
constexpr qint64 kMaxPendingBytes = 1024 * 1024;

} // namespace

DdeConversation::DdeConversation(QString socketFolder)
    : m_folder(socketFolder.isEmpty() ? defaultDdeSocketFolder() : std::move(socketFolder))
{
}

DdeConversation::~DdeConversation() { disconnect(); }

bool DdeConversation::connect(const QString &service, const QString &topic, int timeoutMs)
{
    disconnect();
    m_socket = std::make_unique<QLocalSocket>();
    m_socket->connectToServer(ddeSocketPath(m_folder, service));
    if (!m_socket->waitForConnected(timeoutMs)) {
        m_error = QStringLiteral("service %1 is not running").arg(service);
        m_socket.reset();
        return false;
    }
    // ddePeerIsSameUser must accept the peer before Hello is sent; otherwise the socket is
    // dropped.
    if (!ddePeerIsSameUser(m_socket->socketDescriptor())) {
        m_error = QStringLiteral("service %1 runs as another user").arg(service);
        m_socket.reset();
        return false;
    }
    // Both connections are scoped to m_context, so disconnecting that context later removes them
    // in one call.
    QObject::connect(m_socket.get(), &QLocalSocket::readyRead, &m_context, [this] { readIncoming(); });
    QObject::connect(m_socket.get(), &QLocalSocket::disconnected, &m_context, [this] { lose(); });
    send(encodeDdeFrame(DdeMessageType::Hello, {topic.toLatin1()}));

    m_waiting = true;
    const QDeadlineTimer deadline(timeoutMs);
    // waitForReadyRead emits readyRead, so readIncoming() and handle() run inside this loop and
    // set m_answer, while lose() clears m_socket; the loop also ends at the deadline.
    while (m_socket && m_answer == Answer::Pending && m_socket->waitForReadyRead(deadline.remainingTime())) {
    }
    m_waiting = false;
    // Only a Welcome in time opens the conversation; a timeout with the answer still pending also
    // ends here, reported as "did not answer".
    if (m_answer != Answer::Welcome || !m_socket) {
        // A server that serves as many clients as it takes closes without an answer.
        m_error = m_answer == Answer::Refuse ? QStringLiteral("service %1 has no topic %2").arg(service, topic)
                                             : QStringLiteral("service %1 did not answer").arg(service);
        disconnect();
        return false;
    }
    m_error.clear();
    return true;
}

bool DdeConversation::isConnected() const
{
    return m_socket && m_socket->state() == QLocalSocket::ConnectedState;
}

void DdeConversation::execute(const QString &macro)
{
    send(encodeDdeFrame(DdeMessageType::Execute, {macro.toLatin1()}));
}

void DdeConversation::poke(const QString &item, const QString &text)
{
    send(encodeDdeFrame(DdeMessageType::Poke, {item.toLatin1(), text.toLatin1()}));
}

std::optional<QString> DdeConversation::request(const QString &item, int timeoutMs)
{
    const std::optional<QByteArray> text = askItem(DdeMessageType::Request, item, timeoutMs);
    return text ? std::optional<QString>(QString::fromLatin1(*text)) : std::nullopt;
}

bool DdeConversation::advise(const QString &item, ChangeHandler onChange, int timeoutMs)
{
    if (!askItem(DdeMessageType::Advise, item, timeoutMs))
        return false;
    // The handler is stored only after the server confirms the item, and the lower-case key lets
    // "Freq" and "FREQ" reach one handler.
    m_handlers[item.toLower()] = std::move(onChange);
    return true;
}

std::optional<QByteArray> DdeConversation::askItem(DdeMessageType type, const QString &item, int timeoutMs)
{
    if (!isConnected()) {
        m_error = QStringLiteral("the conversation is not open");
        return std::nullopt;
    }
    // Ids start at 1 because 0 in m_awaitedId means no reply is awaited.
    const std::uint32_t id = m_nextId++;
    send(encodeDdeFrame(type, {encodeDdeId(id), item.toLatin1()}));
    const std::optional<DdeMessage> reply = awaitReply(id, timeoutMs);
    if (!reply) {
        m_error = QStringLiteral("no answer from the server");
        return std::nullopt;
    }
    if (reply->type != DdeMessageType::Reply) {
        m_error = QStringLiteral("there is no item %1").arg(item);
        return std::nullopt;
    }
    // The parser guarantees that a Reply has two fields: the id and the text.
    return reply->fields[1];
}

void DdeConversation::disconnect()
{
    if (!m_socket)
        return;
    // Detached first, so closing the socket does not trigger lose() and its disconnected handler.
    QObject::disconnect(m_socket.get(), nullptr, &m_context, nullptr);
    // Hand over what execute and poke left queued before the socket goes.
    m_socket->flush();
    m_socket->disconnectFromServer();
    m_socket.reset();
    // A fresh reader also drops any failed state left from the old stream.
    m_reader = DdeFrameReader();
    m_answer = Answer::Pending;
    m_handlers.clear();
    m_deferred.clear();
}

void DdeConversation::send(const QByteArray &frame)
{
    if (!isConnected())
        return;
    m_socket->write(frame);
    // More than kMaxPendingBytes still unwritten after this flush is taken to mean the server
    // stopped reading.
    m_socket->flush();
    // A write to a server that is gone loses the conversation on the spot.
    if (m_socket && m_socket->bytesToWrite() > kMaxPendingBytes)
        lose();
}

std::optional<DdeMessage> DdeConversation::awaitReply(std::uint32_t id, int timeoutMs)
{
    m_awaitedId = id;
    m_reply.reset();
    m_waiting = true;
    const QDeadlineTimer deadline(timeoutMs);
    while (m_socket && !m_reply && m_socket->waitForReadyRead(deadline.remainingTime())) {
    }
    m_waiting = false;
    m_awaitedId = 0;
    // Changes held back during the wait are delivered from the event loop once the caller has its
    // answer.
    if (!m_deferred.empty())
        QTimer::singleShot(0, &m_context, [this] { deliverDeferred(); });
    // Returns the reply and leaves m_reply empty for the next wait.
    return std::exchange(m_reply, std::nullopt);
}

void DdeConversation::readIncoming()
{
    if (!m_socket)
        return;
    m_reader.append(m_socket->readAll());
    DdeMessage message;
    // Checked on every pass because handle() may call lose(), which releases the socket.
    while (m_socket) {
        const DdeFrameReader::Status status = m_reader.next(message);
        if (status == DdeFrameReader::Status::NeedMore)
            return;
        if (status == DdeFrameReader::Status::Malformed) {
            lose();
            return;
        }
        handle(message);
    }
}

void DdeConversation::handle(const DdeMessage &message)
{
    switch (message.type) {
    case DdeMessageType::Welcome:
        m_answer = Answer::Welcome;
        return;
    case DdeMessageType::Refuse:
        m_answer = Answer::Refuse;
        return;
    // Both answers carry the id first; an id field that is not four bytes decodes to nothing and
    // never matches m_awaitedId.
    case DdeMessageType::Reply:
    case DdeMessageType::Missing:
        // An answer that comes after its request gave up is of no use.
        if (decodeDdeId(message.fields[0]) == m_awaitedId && m_awaitedId != 0)
            m_reply = message;
        return;
    case DdeMessageType::Change: {
        const QString item = QString::fromLatin1(message.fields[0]);
        const QString text = QString::fromLatin1(message.fields[1]);
        if (m_waiting) // handlers run on the event loop, never inside a wait
            m_deferred.emplace_back(item, text);
        else
            deliver(item, text);
        return;
    }
    default: // a message only a client sends: the stream is not to be trusted
        lose();
        return;
    }
}

void DdeConversation::deliver(const QString &item, const QString &text)
{
    const auto it = m_handlers.find(item.toLower());
    if (it != m_handlers.end())
        it->second(text);
}

void DdeConversation::deliverDeferred()
{
    // The list is moved out first, so a handler that defers new changes or ends the conversation
    // does not disturb this loop.
    const auto changes = std::exchange(m_deferred, {});
    for (const auto &[item, text] : changes)
        deliver(item, text);
}

void DdeConversation::lose()
{
    if (!m_socket)
        return;
    // Only a conversation that was welcomed reports its end to m_onDisconnected.
    const bool wasOpen = m_answer == Answer::Welcome;
    QObject::disconnect(m_socket.get(), nullptr, &m_context, nullptr);
    m_socket->abort();
    // The socket may be the sender of the signal that brought us here.
    m_socket.release()->deleteLater();
    m_reader = DdeFrameReader();
    m_answer = Answer::Pending;
    m_handlers.clear();
    m_deferred.clear();
    if (wasOpen && m_onDisconnected)
        m_onDisconnected();
}

} // namespace velkora::platform::dde
