#pragma once
// A real HTTP server on 127.0.0.1 on a free port, running in the test's own
// thread on the toolkit's TCP server: it answers GET requests from a table of
// routes and records every request head. With a TLS configuration it speaks
// HTTPS instead.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QSslConfiguration>

#include <memory>

class QTcpServer;
class QTcpSocket;

namespace velkora::testsupport {

struct HttpRoute {
    enum class Ending {
        Whole,              // the body, then the connection closes
        StallAfterHeaders,  // the headers, then nothing, the connection stays open
        CutShort,           // a length 100 bytes longer than the body that follows
    };
    HttpRoute(QByteArray status = "200 OK", QByteArray body = {}, QList<QPair<QByteArray, QByteArray>> headers = {},
              Ending ending = Ending::Whole, qint64 repeatedTo = 0)
        : status(std::move(status)), body(std::move(body)), headers(std::move(headers)), ending(ending),
          repeatedTo(repeatedTo)
    {
    }

    QByteArray status;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    Ending ending;
    // A large body: `body` repeated up to this many bytes, sent as the client reads.
    qint64 repeatedTo;
};

class LocalHttpServer : public QObject {
    Q_OBJECT
public:
    LocalHttpServer();
    // HTTPS with that certificate and key.
    explicit LocalHttpServer(const QSslConfiguration &tls);
    ~LocalHttpServer() override;

    // path may hold a query ("/gp.php?GROUP=amateur"). Unknown paths get a 404.
    void route(const QByteArray &path, HttpRoute route) { m_routes[path] = std::move(route); }
    QString url(const QByteArray &path) const;
    quint16 port() const;

    QList<QByteArray> requests; // the request heads, as received

private:
    void accept();
    void read(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const QByteArray &path);

    std::unique_ptr<QTcpServer> m_server;
    bool m_tls;
    QMap<QByteArray, HttpRoute> m_routes;
};

} // namespace velkora::testsupport
