#pragma once
// A device at the far end of a serial port, for tests: a pseudo-terminal in
// raw mode whose slave path the code under test opens as its port (a radio,
// a rotor controller). A thread of its own reads what arrives, so it answers
// even while the code under test busy-waits for a reply.

#include <QByteArray>
#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace velkora::testsupport {

class PtyPeer {
public:
    // Gets the bytes received and not yet answered; removes the ones it
    // answers (a whole command, say) and returns the reply to send, if any.
    // Runs on the peer's thread.
    using Responder = std::function<QByteArray(QByteArray &unanswered)>;

    PtyPeer();
    ~PtyPeer();
    PtyPeer(const PtyPeer &) = delete;
    PtyPeer &operator=(const PtyPeer &) = delete;

    QString slavePath() const { return m_slavePath; }

    void setResponder(Responder responder);
    // A silent peer still records what arrives but answers nothing, like a
    // radio that is switched off.
    void setSilent(bool silent);
    // Sends bytes unasked.
    void send(const QByteArray &bytes);
    // Closes the pseudo-terminal: the device is gone, as when a USB adapter
    // is pulled.
    void close();

    // Everything received so far, in order.
    QByteArray received() const;
    // Everything received, once nothing more has arrived for a moment, so
    // bytes still on their way are counted.
    QByteArray receivedOnceQuiet() const;
    // Waits until at least count bytes have been received in all.
    bool waitForReceived(qsizetype count, int timeoutMs = 5000) const;

private:
    void run();

    int m_master = -1;
    int m_slave = -1; // kept open so the master never sees a hang-up between opens
    int m_wake[2] = {-1, -1};
    QString m_slavePath;
    std::thread m_thread;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_arrived;
    Responder m_responder;
    bool m_silent = false;
    QByteArray m_received;
    QByteArray m_unanswered;
};

} // namespace velkora::testsupport
