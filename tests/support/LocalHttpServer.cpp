/*
 * Serves fixed routes over loopback, one response per connection. accept adopts each new socket;
 * read collects its bytes in a "head" property until the blank line that ends the request head,
 * records that head once and passes the request-line path to answer. answer writes the status
 * line, length and route headers, then stops, writes the whole body and closes, or feeds a
 * repeated body from bytesWritten. Each socket's progress lives in its own dynamic properties and,
 * for repeated bodies, in a Repeating shared with that socket's lambda.
 */
#include "support/LocalHttpServer.h"

#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>

namespace velkora::testsupport {

namespace {

// The refill threshold and the chunk size for repeated bodies alike.
constexpr qint64 kChunk = 64 * 1024;

// What a socket still has to send of a repeated body.
struct Repeating {
    QByteArray pattern;
    qint64 left = 0;
    qint64 offset = 0;
};

} // namespace

// Port 0 lets the system choose a free port; port() reads the chosen one back.
LocalHttpServer::LocalHttpServer() : m_server(std::make_unique<QTcpServer>()), m_tls(false)
{
    m_server->listen(QHostAddress::LocalHost, 0);
    connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this, &LocalHttpServer::accept);
}

LocalHttpServer::LocalHttpServer(const QSslConfiguration &tls) : m_tls(true)
{
    auto server = std::make_unique<QSslServer>();
    server->setSslConfiguration(tls);
    m_server = std::move(server);
    m_server->listen(QHostAddress::LocalHost, 0);
    connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this, &LocalHttpServer::accept);
}

LocalHttpServer::~LocalHttpServer() = default;

quint16 LocalHttpServer::port() const
{
    return m_server->serverPort();
}

QString LocalHttpServer::url(const QByteArray &path) const
{
    return QString("%1://127.0.0.1:%2%3").arg(m_tls ? "https" : "http").arg(port()).arg(QString::fromLatin1(path));
}

void LocalHttpServer::accept()
{
    while (QTcpSocket *socket = m_server->nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void LocalHttpServer::read(QTcpSocket *socket)
{
    QByteArray head = socket->property("head").toByteArray() + socket->readAll();
    socket->setProperty("head", head);
    const qsizetype end = head.indexOf("\r\n\r\n");
    // Once answered, later bytes on the same connection are still gathered but never answered
    // again.
    if (end < 0 || socket->property("answered").toBool())
        return;
    socket->setProperty("answered", true);
    // Any body bytes sent after the blank line are cut off before recording.
    head.truncate(end + 4);
    requests << head;
    // "GET /path HTTP/1.1"
    const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
    // value(1) is empty when the line has no space, so such a request gets a 404 unless an empty
    // path was routed.
    answer(socket, requestLine.value(1));
}

void LocalHttpServer::answer(QTcpSocket *socket, const QByteArray &path)
{
    const HttpRoute route = m_routes.value(path, HttpRoute("404 Not Found"));
    qint64 length = route.repeatedTo > 0 ? route.repeatedTo : route.body.size();
    // A 10-byte body is announced as 110 bytes, then 10 are sent and the connection closes, so the
    // client sees a short read.
    if (route.ending == HttpRoute::Ending::CutShort)
        length += 100;
    QByteArray response = "HTTP/1.1 " + route.status + "\r\nContent-Length: " + QByteArray::number(length)
                        + "\r\nContent-Type: text/plain\r\nConnection: close\r\n";
    for (const auto &[name, value] : route.headers)
        response += name + ": " + value + "\r\n";
    response += "\r\n";
    socket->write(response);
    if (route.ending == HttpRoute::Ending::StallAfterHeaders)
        return;
    if (route.repeatedTo > 0) {
        // Sent as the client reads, so the server never holds the whole body.
        auto repeating = std::make_shared<Repeating>(Repeating{route.body, route.repeatedTo, 0});
        // The headers' own write fires the first refill; later refills happen only once less than
        // a chunk is still queued. With pattern "abc" and repeatedTo 7, the loop takes 3, 3, then
        // 1 byte and sends "abcabca".
        connect(socket, &QTcpSocket::bytesWritten, socket, [this, socket, repeating] {
            if (socket->bytesToWrite() > kChunk)
                return;
            // left reaches zero only after the last chunk was queued, so the close comes on the
            // next write notification.
            if (repeating->left == 0) {
                socket->disconnectFromHost();
                return;
            }
            QByteArray chunk;
            while (chunk.size() < kChunk && repeating->left > 0) {
                const qint64 n = std::min<qint64>(repeating->left, repeating->pattern.size() - repeating->offset);
                chunk += repeating->pattern.mid(repeating->offset, n);
                repeating->offset = (repeating->offset + n) % repeating->pattern.size();
                repeating->left -= n;
            }
            socket->write(chunk);
        });
        return;
    }
    socket->write(route.body);
    socket->disconnectFromHost();
}

} // namespace velkora::testsupport
