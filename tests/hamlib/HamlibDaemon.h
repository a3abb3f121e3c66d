#pragma once
// Hamlib's dummy radio or dummy rotor (model 1) behind its network daemon on a
// free local port, and raw queries back to it. The daemons come with
// scripts/install-deps.sh; a missing one fails the test.

#include <QProcess>
#include <QString>
#include <QStringList>

#include <thread>
#include <functional>
#include <atomic>
#include <mutex>

namespace velkora::hamlibtest {

class HamlibDaemon {
public:
    // program: "rigctld" or "rotctld"; its port is chosen here.
    explicit HamlibDaemon(QString program);
    ~HamlibDaemon();

    // Starts it with extra arguments after the model (again on the same port
    // after stop()); false with a reason in error().
    bool start(const QStringList &extra = {});
    void stop();
    quint16 port() const { return m_port; }
    QString address() const { return "127.0.0.1:" + QString::number(m_port); }
    const QString &error() const { return m_error; }

    // The plain reply lines of one command, as "f" gives "145950000".
    QStringList query(const QString &command) const;

private:
    QString m_program;
    quint16 m_port = 0;
    QProcess m_process;
    QString m_error;
};

// A local port that nothing listens on.
quint16 freePort();

// Runs the event loop, as the programs do between ticks, until done() holds
// or timeoutMs passed; whether done() held.
bool runEventsUntil(const std::function<bool()> &done, int timeoutMs);

// Stands between the tracker and a daemon on a thread of its own, passing
// every line through except those the rule answers itself.
class FaultProxy {
public:
    // rule: the request line in, a canned reply out (empty: pass it on;
    // kHangUp: close the client's connection without a reply).
    using Rule = std::function<QString(const QString &line)>;
    static inline const QString kHangUp = QStringLiteral("<hang up>");
    FaultProxy(quint16 daemonPort, Rule rule);
    ~FaultProxy();
    quint16 port() const { return m_port; }
    QString address() const { return "127.0.0.1:" + QString::number(m_port); }
    // Every request line that came through, in order.
    QStringList requests() const;

private:
    void run(quint16 daemonPort);

    Rule m_rule;
    quint16 m_port = 0;
    int m_listener = -1;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    QStringList m_requests;
    std::thread m_thread;
};

} // namespace velkora::hamlibtest
