#pragma once
// One TCP connection to a Hamlib network daemon (rigctld, rotctld) on the GUI
// thread: connecting and each command's reply wait at most the given time,
// so a silent or vanished daemon never holds up the tick for longer.

#include "platform/hamlib/HamlibReply.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

class QTcpSocket;

namespace velkora::platform::hamlib {

struct Address {
    QString host;
    quint16 port = 0;
    QString text() const { return host + ":" + QString::number(port); }
};

// "HOST:PORT" (port 1 ... 65535); nothing for anything else.
std::optional<Address> parseAddress(const QString &text);

enum class Outcome {
    Answered,  // a whole reply to the command
    Malformed, // a whole reply that cannot be read
    NoAnswer,  // nothing whole within the wait
    Broken,    // the connection is gone (and now closed)
};

struct Exchange {
    Outcome outcome = Outcome::Broken;
    Reply reply;
};

class Connection {
public:
    Connection(Address address, int waitMs);
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    const Address &address() const { return m_address; }
    // False when the daemon refused, the host is unknown or nothing answered
    // within the wait; errorText() says which.
    bool open();
    bool isOpen() const;
    void close();
    const QString &errorText() const { return m_error; }

    Exchange request(const QString &command, const QStringList &arguments = {});

private:
    Exchange broken();

    Address m_address;
    int m_waitMs;
    std::unique_ptr<QTcpSocket> m_socket;
    QByteArray m_pending;
    QString m_error;
};

} // namespace velkora::platform::hamlib
