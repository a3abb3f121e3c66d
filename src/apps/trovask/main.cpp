// Trovask: the rotor server for the Qubra interface on a serial port.

#include "platform/QuitSignals.h"
#include "platform/dde/DdeSocketFolder.h"
#include "rotorservers/SerialServerPort.h"
#include "rotorservers/ServerFolders.h"
#include "rotorservers/trovask/TrovaskServer.h"
#include "rotorservers/trovask/ui/TrovaskSetupDialog.h"
#include "rotorservers/ui/ManualInputDialog.h"
#include "platform/ui/ProgramDialogs.h"
#include "rotorservers/ui/ServerWindow.h"

#include <QApplication>

using namespace velkora;
using namespace velkora::rotorservers;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Trovask");
    QApplication::setQuitOnLastWindowClosed(false); // the frame decides when the program ends
    const auto dialogsOwner = platform::programDialogs();
    platform::DialogService &dialogs = *dialogsOwner;

    const QString base = serverBaseFolder();
    const QString folder = base + "QubraTracker/";
    SerialServerPort port(base, dialogs);
    trovask::TrovaskServer server(port, dialogs);
    ServerIdentity identity{platform::ddeServiceNameOf(QString::fromLocal8Bit(argv[0])), "Trovask", folder,
                            "RotServPos.SQF", 1000, 1};
    ServerFrame frame(identity, server);
    ServerWindow window(frame, {"Minimize", "Trovask can be closed only by Velkora!", "Readme(Qubra_Tracker).txt"},
                        dialogs);
    frame.onEnd = [] { QApplication::quit(); };
    platform::QuitSignals quitSignals([&frame](int) { frame.quitNow(); });
    server.onTargetShown = [&window](const QString &az, const QString &el, const QString &title) {
        window.showTarget(az, el, title);
    };
    window.onManualInput = [&window, &server] {
        if (const auto text = ManualInputDialog::ask(&window, 80, 90)) {
            server.manualCommand(*text);
            window.setWindowTitle(*text);
        }
    };
    window.onSetup = [&] { trovask::TrovaskSetupDialog(server, port, folder, dialogs, &window).exec(); };

    if (!startServing(frame, "Trovask", dialogs))
        return 1;
    window.show();
    server.readSettings(folder);
    server.open();
    window.showNotSteering(server.notSteeringReason());
    // A signal handled in a message box's loop during start-up has ended the program already.
    return quitSignals.quitting() ? 0 : app.exec();
}
