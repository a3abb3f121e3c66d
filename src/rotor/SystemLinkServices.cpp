/*
 * Implements the rotor link services with the DDE conversation, QProcess and QThread.
 */
#include "rotor/SystemLinkServices.h"

#include <QProcess>
#include <QThread>

namespace velkora::rotor {

bool DdeRotorConversation::connect(const QString &service, const QString &topic)
{
    return m_conversation.connect(service, topic);
}

bool DetachedProgramStarter::start(const QString &program, const QString &workingFolder)
{
    // The id is reset first, so a start that fails leaves lastProcessId at 0.
    m_lastPid = 0;
    return QProcess::startDetached(program, {}, workingFolder, &m_lastPid);
}

void ThreadSleeper::sleepMs(int milliseconds)
{
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

} // namespace velkora::rotor
