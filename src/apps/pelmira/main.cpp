// Pelmira: the rotor server for the EGIS rotor controller on a serial port.

#include "platform/QuitSignals.h"
#include "platform/dde/DdeSocketFolder.h"
#include "rotorservers/SerialServerPort.h"
#include "rotorservers/ServerFolders.h"
#include "rotorservers/pelmira/PelmiraServer.h"
#include "rotorservers/pelmira/ui/PelmiraSetupDialog.h"
#include "rotorservers/ui/ManualInputDialog.h"
#include "platform/ui/ProgramDialogs.h"
#include "rotorservers/ui/ServerWindow.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QThread>

using namespace velkora;
using namespace velkora::rotorservers;

namespace {

QString iconFile(pelmira::Direction direction)
{
    switch (direction) {
    case pelmira::Direction::Left: return "Left.Ico";
    case pelmira::Direction::Right: return "Right.Ico";
    case pelmira::Direction::Up: return "Up.Ico";
    case pelmira::Direction::Down: return "Dwn.Ico";
    case pelmira::Direction::Idle: break;
    }
    return "Dark.Ico";
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Pelmira");
    QApplication::setQuitOnLastWindowClosed(false); // the frame decides when the program ends
    const auto dialogsOwner = platform::programDialogs();
    platform::DialogService &dialogs = *dialogsOwner;

    const QString base = serverBaseFolder();
    const QString folder = base + "Egis/";
    SerialServerPort port(base, dialogs);
    pelmira::PelmiraServer server(port, dialogs,
                                  [](int ms) { QThread::msleep(static_cast<unsigned long>(ms)); });
    ServerIdentity identity{platform::ddeServiceNameOf(QString::fromLocal8Bit(argv[0])), "EGIS Rotor Server",
                            folder, "EgisServPos.SQF", 1000, 1};
    ServerFrame frame(identity, server);
    ServerWindow window(frame, {"Symbol", {}, "Readme(Egis).txt"}, dialogs);
    frame.onEnd = [] { QApplication::quit(); };
    platform::QuitSignals quitSignals([&frame](int) { frame.quitNow(); });
    server.onTargetShown = [&window](const QString &az, const QString &el, const QString &title) {
        window.showTarget(az, el, title);
    };
    server.onDirection = [](pelmira::Direction direction) {
        QApplication::setWindowIcon(QIcon(deliveredServerFile(iconFile(direction))));
    };
    QMessageBox waiting(QMessageBox::Warning, "Pelmira", pelmira::controllerOffMessage(), QMessageBox::Ok);
    server.onWaitingChanged = [&waiting](bool on) {
        if (on)
            waiting.show();
        else
            waiting.hide();
    };
    server.onReady = [&window] { window.showMinimized(); };
    window.onManualInput = [&window, &server] {
        if (const auto text = ManualInputDialog::ask(&window, 80, 5))
            server.manualCommand(*text);
    };
    window.onSetup = [&] { pelmira::PelmiraSetupDialog(server, port, folder, dialogs, &window).exec(); };

    if (!startServing(frame, "Pelmira", dialogs))
        return 1;
    window.show();
    server.readSettings(folder);
    server.open();
    window.showNotSteering(server.notSteeringReason());
    // A signal handled in a message box's loop during start-up has ended the program already.
    return quitSignals.quitting() ? 0 : app.exec();
}
