#pragma once
// A connection to a Hamlib daemon as its users need it: a request either
// brings a usable reply or nothing, and the session itself decides when the
// daemon is gone (the connection broke or was closed by the daemon, or
// replies went missing twice in a row, so one slow answer is forgiven and a
// dead link is found within two ticks; a connection dropped before the
// daemon's first answer on it is opened once more) and closes it. A lost
// daemon is then tried again every few seconds until it answers or the
// session is closed.

#include "platform/hamlib/HamlibConnection.h"

#include <QTimer>

#include <functional>

namespace velkora::platform::hamlib {

class Session {
public:
    // Replies missed in a row that count as the daemon gone.
    static constexpr int kSilentRepliesLost = 2;
    // How often a lost daemon is tried again.
    static constexpr int kRetrySeconds = 3;
    using Report = std::function<void(const QString &text)>;
    using Rejoined = std::function<void()>;

    // waitMs bounds each connect and reply. lost: the daemon is given up, with
    // the reason (told after the session is closed); unreadable: a whole reply
    // to the named command that cannot be read.
    Session(Address address, int waitMs, Report lost, Report unreadable = {});

    // Called on the event loop when a lost daemon answers again (the session
    // is open again by then).
    void setRejoinedHandler(Rejoined rejoined) { m_rejoined = std::move(rejoined); }

    const Address &address() const { return m_connection.address(); }
    // Open until the daemon is lost or the session closed, also while a
    // hang-up of the daemon has not been noticed yet.
    bool isOpen() const { return m_open; }
    // Waiting for a lost daemon to come back.
    bool rejoining() const { return m_retry.isActive(); }
    // Connects unless connected, and forgives earlier missed replies; false
    // (told through lost) when the daemon cannot be reached.
    bool open();
    // Lets go of the daemon for good: no more tries.
    void close();

    // The reply to one command, whatever its code; nothing when there was no
    // usable reply (and nothing is sent while closed).
    std::optional<Reply> request(const QString &command, const QStringList &arguments = {});

private:
    void lose(const QString &reason);
    void connected();
    void retry();

    Connection m_connection;
    Report m_lost, m_unreadable;
    Rejoined m_rejoined;
    QTimer m_retry;
    bool m_open = false;
    int m_silentReplies = 0;
    // Whether the daemon has answered on this connection (a hang-up before
    // its first answer is retried once).
    bool m_answeredSinceOpen = false;
};

} // namespace velkora::platform::hamlib
