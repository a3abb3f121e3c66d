// Trovask: the rotor server for the Qubra interface on a serial port.

#include "rotorservers/SerialServerPort.h"
#include "rotorservers/ServerFolders.h"
#include "rotorservers/trovask/TrovaskServer.h"
#include "rotorservers/trovask/ui/TrovaskSetupDialog.h"
#include "rotorservers/ui/ManualInputDialog.h"
#include "rotorservers/ui/ServerProgram.h"
#include "rotorservers/ui/ServerWindow.h"

using namespace velkora;
using namespace velkora::rotorservers;

int main(int argc, char *argv[])
{
    ServerProgram program(argc, argv, "Trovask");
    platform::DialogService &dialogs = program.dialogs();

    const QString base = serverBaseFolder();
    const QString folder = base + "QubraTracker/";
    // A single serial port object is shared by the server and the setup dialog, so changes made in
    // setup reach the port the server uses.
    SerialServerPort port(base, dialogs);
    trovask::TrovaskServer server(port, dialogs);
    ServerFrame frame({program.service(), "Trovask", folder, "RotServPos.SQF", 1000, 1}, server);
    if (!program.serve(frame))
        return 1;

    ServerWindow window(frame, {"Minimize", "Trovask can be closed only by Velkora!", "Readme(Qubra_Tracker).txt"},
                        dialogs);
    // The server reports its target as text, and the window shows it unchanged.
    server.onTargetShown = [&window](const QString &az, const QString &el, const QString &title) {
        window.showTarget(az, el, title);
    };
    window.onManualInput = [&window, &server] {
        // If the dialog is cancelled nothing happens. Otherwise the entered text is sent as a raw
        // command and also becomes the window title.
        if (const auto text = ManualInputDialog::ask(&window, 80, 90)) {
            server.manualCommand(*text);
            window.setWindowTitle(*text);
        }
    };
    window.onSetup = [&] { trovask::TrovaskSetupDialog(server, port, folder, dialogs, &window).exec(); };

    window.show();
    // Settings are read before open(). The reason for not steering is shown only after open() has
    // run.
    server.readSettings(folder);
    server.open();
    window.showNotSteering(server.notSteeringReason());
    return program.exec();
}
