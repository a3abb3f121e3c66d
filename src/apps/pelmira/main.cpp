// Pelmira: the rotor server for the EGIS rotor controller on a serial port.

#include "platform/ui/StandingMessage.h"
#include "rotorservers/SerialServerPort.h"
#include "rotorservers/ServerFolders.h"
#include "rotorservers/pelmira/PelmiraServer.h"
#include "rotorservers/pelmira/ui/PelmiraSetupDialog.h"
#include "rotorservers/ui/ManualInputDialog.h"
#include "rotorservers/ui/ServerProgram.h"
#include "rotorservers/ui/ServerWindow.h"

#include <QIcon>
#include <QThread>

using namespace velkora;
using namespace velkora::rotorservers;

namespace {

// Pelmira's entry point builds the serial port, the server and a frame around them, and exits with
// 1 if the frame cannot be served; otherwise it creates the window and wires the server's
// callbacks to it, to the application icon and to a standing message. Settings are read and the
// port opened only after the window is shown and every callback is set, so anything raised while
// opening already reaches the window. iconFile maps each movement direction to a delivered icon
// file.
QString iconFile(pelmira::Direction direction)
{
    switch (direction) {
    case pelmira::Direction::Left: return "Left.Ico";
    case pelmira::Direction::Right: return "Right.Ico";
    case pelmira::Direction::Up: return "Up.Ico";
    case pelmira::Direction::Down: return "Dwn.Ico";
    case pelmira::Direction::Idle: break;
    }
    // Idle, and any value that none of the cases matches, shows the dark icon.
    return "Dark.Ico";
}

} // namespace

int main(int argc, char *argv[])
{
    ServerProgram program(argc, argv, "Pelmira");
    platform::DialogService &dialogs = program.dialogs();

    const QString base = serverBaseFolder();
    const QString folder = base + "Egis/";
    SerialServerPort port(base, dialogs);
    pelmira::PelmiraServer server(port, dialogs,
                                  [](int ms) { QThread::msleep(static_cast<unsigned long>(ms)); });
    ServerFrame frame({program.service(), "EGIS Rotor Server", folder, "EgisServPos.SQF", 1000, 1}, server);
    if (!program.serve(frame))
        return 1;

    ServerWindow window(frame, {"Symbol", {}, "Readme(Egis).txt"}, dialogs);
    server.onTargetShown = [&window](const QString &az, const QString &el, const QString &title) {
        window.showTarget(az, el, title);
    };
    server.onDirection = [](pelmira::Direction direction) {
        // The application icon is swapped whenever the server reports a new direction, so the
        // motion can be seen even while the window is minimised.
        QApplication::setWindowIcon(QIcon(deliveredServerFile(iconFile(direction))));
    };
    platform::StandingMessage waiting("Pelmira", pelmira::controllerOffMessage());
    server.onWaitingChanged = [&waiting](bool on) { waiting.setShown(on); };
    server.onReady = [&window] { window.showMinimized(); };
    window.onManualInput = [&window, &server] {
        if (const auto text = ManualInputDialog::ask(&window, 80, 5))
            server.manualCommand(*text);
    };
    window.onSetup = [&] { pelmira::PelmiraSetupDialog(server, port, folder, dialogs, &window).exec(); };

    window.show();
    server.readSettings(folder);
    server.open();
    // Shows why the server is not steering right after opening, so a failed open is visible before
    // the event loop starts.
    window.showNotSteering(server.notSteeringReason());
    return program.exec();
}
