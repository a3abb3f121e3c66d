#pragma once
// A connection to a Hamlib daemon as its users need it: a request either
// brings a usable reply or nothing, and the session itself decides when the
// daemon is gone (the connection broke, or replies went missing twice in a
// row, so one slow answer is forgiven and a dead link is found within two
// ticks; a connection dropped before the daemon's first answer on it is
// opened once more) and closes it.

#include "platform/hamlib/HamlibConnection.h"

#include <functional>

namespace velkora::platform::hamlib {

class Session {
public:
    // Replies missed in a row that count as the daemon gone.
    static constexpr int kSilentRepliesLost = 2;
    using Report = std::function<void(const QString &text)>;

    // waitMs bounds each connect and reply. lost: the daemon is given up, with
    // the reason (told after the session is closed); unreadable: a whole reply
    // to the named command that cannot be read.
    Session(Address address, int waitMs, Report lost, Report unreadable = {});

    const Address &address() const { return m_connection.address(); }
    bool isOpen() const { return m_connection.isOpen(); }
    // Connects unless connected, and forgives earlier missed replies; false
    // (told through lost) when the daemon cannot be reached.
    bool open();
    void close() { m_connection.close(); }

    // The reply to one command, whatever its code; nothing when there was no
    // usable reply (and nothing is sent while closed).
    std::optional<Reply> request(const QString &command, const QStringList &arguments = {});

private:
    void lose(const QString &reason);

    Connection m_connection;
    Report m_lost, m_unreadable;
    int m_silentReplies = 0;
    // Whether the daemon has answered on this connection (a hang-up before
    // its first answer is retried once).
    bool m_answeredSinceOpen = false;
};

} // namespace velkora::platform::hamlib
