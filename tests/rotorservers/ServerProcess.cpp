/*
 * Runs a built rotor server as a child process under the name and folder a tracker would start it
 * from. start polls with fresh DDE probes until the program's service answers on
 * kRotorServerTopic, the process ends, or 10 s pass. Standard error output is gathered into
 * m_stderr across calls, so each waitForMessage returns everything said so far. The destructor
 * kills a program still running. TrackerStandIn links with ClientOn before the tracker sends
 * anything.
 */
#include "ServerProcess.h"

#include "rotorservers/ServerFrame.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

namespace velkora::rotorservers::test {

ServerProcess::ServerProcess(const QString &program, const QString &programsFolder,
                             const QProcessEnvironment &environment)
    : m_program(program), m_path(programsFolder + "/" + program)
{
    // A link named after the program puts it in programsFolder while the built file stays in
    // VELKORA_BIN_DIR.
    QFile::link(VELKORA_BIN_DIR "/" + program, m_path);
    QProcessEnvironment env = environment;
    env.insert("QT_QPA_PLATFORM", "offscreen");
    m_process.setProcessEnvironment(env);
    // Makes waitForReadyRead wake on standard error output, which waitForMessage reads.
    m_process.setReadChannel(QProcess::StandardError);
}

ServerProcess::~ServerProcess()
{
    if (running()) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

bool ServerProcess::start()
{
    m_process.start(m_path, {});
    if (!m_process.waitForStarted(5000))
        return false;
    const QDeadlineTimer deadline(10000);
    // waitForFinished(50) both spaces the probes apart and lets running() notice an early end,
    // which stops the loop.
    while (!deadline.hasExpired() && running()) {
        platform::dde::DdeConversation probe;
        if (probe.connect(m_program, kRotorServerTopic))
            return true;
        m_process.waitForFinished(50);
    }
    return false;
}

bool ServerProcess::waitForEnd(int timeoutMs)
{
    // A program that has already ended counts as ended without waiting.
    return m_process.state() == QProcess::NotRunning || m_process.waitForFinished(timeoutMs);
}

QString ServerProcess::waitForMessage(const QString &text, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        // Reading before the check lets text said before the call count. With empty text and
        // timeout 0, the loop breaks at once and returns everything so far.
        m_stderr += QString::fromLocal8Bit(m_process.readAllStandardError());
        if (m_stderr.contains(text) || deadline.hasExpired() || !running())
            break;
        m_process.waitForReadyRead(100);
    }
    // Collects what arrived with the last wait or just before the program ended.
    m_stderr += QString::fromLocal8Bit(m_process.readAllStandardError());
    return m_stderr;
}

bool TrackerStandIn::link(const QString &service)
{
    if (!m_conversation.connect(service, kRotorServerTopic))
        return false;
    // ClientOn is sent only after the connect succeeded.
    m_conversation.execute("ClientOn");
    return true;
}

} // namespace velkora::rotorservers::test
