#include "platform/hamlib/HamlibSession.h"

namespace velkora::platform::hamlib {

Session::Session(Address address, int waitMs, Report lost, Report unreadable)
    : m_connection(std::move(address), waitMs), m_lost(std::move(lost)), m_unreadable(std::move(unreadable))
{
    m_retry.setInterval(kRetrySeconds * 1000);
    QObject::connect(&m_retry, &QTimer::timeout, [this] { retry(); });
}

bool Session::open()
{
    m_silentReplies = 0;
    if (m_open && m_connection.isOpen())
        return true;
    if (m_connection.open()) {
        connected();
        return true;
    }
    lose(m_connection.errorText());
    return false;
}

void Session::connected()
{
    m_retry.stop();
    m_open = true;
    m_silentReplies = 0;
    m_answeredSinceOpen = false;
}

void Session::close()
{
    m_retry.stop();
    m_open = false;
    m_connection.close();
}

void Session::lose(const QString &reason)
{
    m_open = false;
    m_connection.close();
    m_silentReplies = 0;
    // Without a display nobody clicks to try again; the session does.
    if (m_rejoined)
        m_retry.start();
    // Last: whoever is told may switch the link off for good.
    if (m_lost)
        m_lost(reason);
}

void Session::retry()
{
    if (!m_connection.open())
        return;
    connected();
    m_rejoined();
}

std::optional<Reply> Session::request(const QString &command, const QStringList &arguments)
{
    if (!m_open)
        return std::nullopt;
    // A daemon that hung up between two requests leaves a closed socket: the
    // connection answers Broken for it, and the loss is told like any other.
    Exchange exchange = m_connection.request(command, arguments);
    // The daemon now and then drops a fresh connection before its first
    // answer; one new connection is tried before it counts as gone.
    if (exchange.outcome == Outcome::Broken && !m_answeredSinceOpen && m_connection.open())
        exchange = m_connection.request(command, arguments);
    if (exchange.outcome == Outcome::Answered || exchange.outcome == Outcome::Malformed)
        m_answeredSinceOpen = true;
    switch (exchange.outcome) {
    case Outcome::Broken: lose(m_connection.errorText()); return std::nullopt;
    case Outcome::NoAnswer:
        if (++m_silentReplies >= kSilentRepliesLost)
            lose("no answer");
        return std::nullopt;
    case Outcome::Malformed:
        m_silentReplies = 0;
        if (m_unreadable)
            m_unreadable(command);
        return std::nullopt;
    case Outcome::Answered: break;
    }
    m_silentReplies = 0;
    return exchange.reply;
}

} // namespace velkora::platform::hamlib
