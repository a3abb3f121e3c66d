/*
 * Holds one blocking TCP link to a Hamlib daemon. open() connects within the wait, and request()
 * sends one extended-mode command line, then reads into m_pending until a whole reply ending in a
 * "RPRT n" line can be taken and matched to the command. Replies that answer other commands are
 * skipped. A connection found closed goes through broken(), which records the error text, closes
 * the socket and yields the Broken outcome. One deadline of m_waitMs covers both writing and
 * reading for each request.
 */
#include "platform/hamlib/HamlibConnection.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QTcpSocket>

namespace velkora::platform::hamlib {

namespace {

// Everything up to and including the first "RPRT n" line; empty when none is complete yet.
QByteArray takeReply(QByteArray &pending)
{
    // Scans line by line from the front, and a trailing line without its newline stops the scan
    // with pending untouched; "set_freq: 1\nRPRT 0\nget" returns the first two lines and leaves
    // "get".
    qsizetype start = 0;
    while (start < pending.size()) {
        const qsizetype end = pending.indexOf('\n', start);
        if (end < 0)
            return {};
        if (pending.mid(start, end - start).trimmed().startsWith("RPRT ")) {
            const QByteArray reply = pending.left(end + 1);
            pending.remove(0, end + 1);
            return reply;
        }
        start = end + 1;
    }
    return {};
}

} // namespace

std::optional<Address> parseAddress(const QString &text)
{
    const QString trimmed = text.trimmed();
    const qsizetype colon = trimmed.lastIndexOf(':');
    // Splitting at the last colon lets a host that holds colons keep them: "::1:4532" gives host
    // "::1" and port 4532, while a colon at index 0 means an empty host.
    if (colon <= 0)
        return std::nullopt;
    bool ok = false;
    // toUInt fails on empty or non-digit text, so "host:" and "host:x" are refused.
    const uint port = trimmed.mid(colon + 1).toUInt(&ok);
    const QString host = trimmed.left(colon);
    if (!ok || port == 0 || port > 65535 || host.contains(QRegularExpression("\\s")))
        return std::nullopt;
    return Address{host, quint16(port)};
}

Connection::Connection(Address address, int waitMs) : m_address(std::move(address)), m_waitMs(waitMs) {}

Connection::~Connection() = default;

bool Connection::isOpen() const { return m_socket && m_socket->state() == QAbstractSocket::ConnectedState; }

bool Connection::open()
{
    // Opening again first discards any earlier socket and its buffered bytes.
    close();
    m_socket = std::make_unique<QTcpSocket>();
    m_socket->connectToHost(m_address.host, m_address.port);
    if (m_socket->waitForConnected(m_waitMs))
        return true;
    // A timeout is reported as "no answer"; other failures keep the toolkit's own text.
    m_error = m_socket->error() == QAbstractSocket::SocketTimeoutError ? QString("no answer")
                                                                       : m_socket->errorString();
    close();
    return false;
}

void Connection::close()
{
    if (m_socket)
        m_socket->abort();
    m_socket.reset();
    m_pending.clear();
}

Exchange Connection::broken()
{
    // The default Exchange carries Outcome::Broken, so callers see the loss in the outcome.
    m_error = m_socket ? m_socket->errorString() : QString("not connected");
    close();
    return {};
}

Exchange Connection::request(const QString &command, const QStringList &arguments)
{
    if (!isOpen())
        return broken();
    // A reply that came too late for an earlier command is of no use now.
    m_socket->readAll();
    // Bytes already taken into the buffer are dropped for the same reason.
    m_pending.clear();
    m_socket->write(requestLine(command, arguments).toLatin1());
    const QDeadlineTimer deadline(m_waitMs);
    for (;;) {
        // Each whole reply is tried in order: first as this command's reply, then as a malformed
        // one bearing its echo, then as a bare report.
        for (QByteArray whole = takeReply(m_pending); !whole.isEmpty(); whole = takeReply(m_pending)) {
            const QString text = QString::fromLatin1(whole);
            if (const auto reply = parseReply(text, command))
                return {Outcome::Answered, *reply};
            if (text.trimmed().startsWith(command + ":"))
                return {Outcome::Malformed, {}};
            if (text.trimmed().startsWith("RPRT "))
                return {Outcome::Answered, *parseReply(command + ":\n" + text, command)}; // a report without the echo
            // else a late reply to another command: wait on for this one
        }
        if (deadline.hasExpired())
            return {Outcome::NoAnswer, {}};
        // Waits for input only once nothing is left to send; a closed socket is Broken, an open
        // but silent one NoAnswer.
        if (!m_socket->bytesToWrite() && !m_socket->waitForReadyRead(int(deadline.remainingTime()))) {
            if (m_socket->state() != QAbstractSocket::ConnectedState)
                return broken();
            return {Outcome::NoAnswer, {}};
        }
        if (m_socket->bytesToWrite())
            m_socket->waitForBytesWritten(int(deadline.remainingTime()));
        m_pending += m_socket->readAll();
        // A daemon that hung up right after a whole reply is still read out: only a closed socket
        // without a complete report counts as broken.
        if (m_socket->state() != QAbstractSocket::ConnectedState && !complete(QString::fromLatin1(m_pending)))
            return broken();
    }
}

} // namespace velkora::platform::hamlib
