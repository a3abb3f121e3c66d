#pragma once
// What every server program does around its own parts: --version and --help
// answered without a display; the application,
// named after the program and ended by its frame alone; the program's
// message dialogs; serving the frame's DDE service before anything touches
// the hardware; the system's quit signals running the frame's quit; and the
// window icon that shows the rotor's motion.

#include "platform/DialogService.h"
#include "platform/QuitSignals.h"
#include "rotorservers/ServerFrame.h"

#include <QApplication>

#include <memory>

namespace velkora::rotorservers {

class ServerProgram {
public:
    ServerProgram(int &argc, char **argv, const QString &name);

    platform::DialogService &dialogs() { return *m_dialogs; }
    // The DDE service: the program file name without extension.
    QString service() const;
    // Serves the frame's service and lets the frame end the program; false
    // when this copy is to end (the user has been told).
    bool serve(ServerFrame &frame);
    // The event loop; 0 at once when a quit signal handled during start-up
    // (in a message box's loop) has ended the program already.
    int exec();

private:
    QApplication m_app;
    QString m_name;
    QString m_programPath;
    std::unique_ptr<platform::DialogService> m_dialogs;
    std::unique_ptr<platform::QuitSignals> m_quitSignals;
};

// The program's icon for a motion state of the rotor (0: idle).
void showMotionIcon(int state);

} // namespace velkora::rotorservers
