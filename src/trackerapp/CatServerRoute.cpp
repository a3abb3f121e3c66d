/*
 * Links to the CAT server, starting its program only when no server answers yet, then passes
 * macros to it while linked and closes the link at quit. start must run first: until it connects,
 * execute drops every macro.
 */
#include "trackerapp/CatServerRoute.h"

#include "platform/UserFolders.h"
#include "rotor/RotorLink.h"

#include <QDir>

namespace velkora::trackerapp {

void CatServerRoute::start(const QString &programFolder)
{
    // A server already answering on the topic is reused, so no second copy is started.
    if (!m_conversation.connect(kCatServerProgram, kCatServerTopic)) {
        const QString program = QDir(programFolder).filePath(QString(kCatServerProgram) + platform::kProgramSuffix);
        if (!m_starter.start(program, programFolder))
            return;
        // The newly started program gets a fixed wait before the second connect; if it still does
        // not answer, start gives up without sending "ClientOn".
        m_sleeper.sleepMs(rotor::kServerStartWaitMs);
        if (!m_conversation.connect(kCatServerProgram, kCatServerTopic))
            return;
    }
    m_conversation.execute("ClientOn");
}

void CatServerRoute::execute(const QString &macro)
{
    // A server that is gone loses the macro silently, as every conversation does.
    if (m_conversation.isConnected())
        m_conversation.execute(macro);
}

void CatServerRoute::close()
{
    m_conversation.disconnect();
}

} // namespace velkora::trackerapp
