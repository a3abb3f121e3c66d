#include "rotorservers/ui/ServerProgram.h"

#include "platform/ProgramVersion.h"
#include "platform/ToolkitNotes.h"
#include "platform/dde/DdeSocketFolder.h"
#include "platform/ui/ProgramDialogs.h"
#include "rotorservers/MotionIcon.h"
#include "rotorservers/ui/ServerWindow.h"

#include <QIcon>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace velkora::rotorservers {

namespace {

// --version and --help are answered before the application exists, so they
// need no display; the program then ends, as with Qt's own option parser.
// Every other argument is left to the application (Qt's -platform and the like).
int &answeredOrArgc(int &argc, char **argv, const QString &name)
{
    const QString program = name.toLower();
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("%s", qPrintable(platform::versionLine(program)));
            std::exit(0);
        }
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::printf("Usage: %s [--help] [--version]\n"
                        "%s, a rotor server of the Velkora suite. The tracker starts it and steers the\n"
                        "rotor through it; its window, settings files and readme tell the rest.\n",
                        qPrintable(program), qPrintable(name));
            std::exit(0);
        }
    }
    return argc;
}

} // namespace

ServerProgram::ServerProgram(int &argc, char **argv, const QString &name)
    : m_app(answeredOrArgc(argc, argv, name), argv), m_name(name), m_programPath(QString::fromLocal8Bit(argv[0]))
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
