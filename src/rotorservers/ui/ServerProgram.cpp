#include "rotorservers/ui/ServerProgram.h"

#include "platform/ToolkitNotes.h"
#include "platform/dde/DdeSocketFolder.h"
#include "platform/ui/ProgramDialogs.h"
#include "rotorservers/MotionIcon.h"
#include "rotorservers/ui/ServerWindow.h"

#include <QIcon>

namespace velkora::rotorservers {

ServerProgram::ServerProgram(int &argc, char **argv, const QString &name)
    : m_app(argc, argv), m_name(name), m_programPath(QString::fromLocal8Bit(argv[0]))
{
    QApplication::setApplicationName(name);
    platform::dropToolkitCapabilityNotes();
    QApplication::setQuitOnLastWindowClosed(false); // the frame decides when the program ends
    m_dialogs = platform::programDialogs();
}

QString ServerProgram::service() const
{
    return platform::dde::ddeServiceNameOf(m_programPath);
}

bool ServerProgram::serve(ServerFrame &frame)
{
    if (!startServing(frame, m_name, *m_dialogs))
        return false;
    frame.onEnd = [] { QApplication::quit(); };
    m_quitSignals = std::make_unique<platform::QuitSignals>([&frame](int) { frame.quitNow(); });
    return true;
}

int ServerProgram::exec()
{
    return m_quitSignals && m_quitSignals->quitting() ? 0 : QApplication::exec();
}

void showMotionIcon(int state)
{
    QApplication::setWindowIcon(QIcon(deliveredServerFile(directionIconFile(state))));
}

} // namespace velkora::rotorservers
