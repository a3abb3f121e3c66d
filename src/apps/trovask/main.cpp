// Trovask: the rotor server for the Qubra interface on a serial port.

#include "platform/SettingsFile.h"
#include "platform/UserFolders.h"
#include "platform/dde/DdeSocketFolder.h"
#include "platform/ui/MessageBoxDialogs.h"
#include "rotorservers/SerialServerPort.h"
#include "rotorservers/ServerFolders.h"
#include "rotorservers/trovask/TrovaskServer.h"
#include "rotorservers/trovask/ui/TrovaskSetupDialog.h"
#include "rotorservers/ui/ManualInputDialog.h"
#include "rotorservers/ui/ServerWindow.h"

#include <QApplication>
#include <QThread>

#include <cstdio>

using namespace velkora;
using namespace velkora::rotorservers;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Trovask");
    QApplication::setQuitOnLastWindowClosed(false); // the frame decides when the program ends
    platform::MessageBoxDialogs dialogs;

    const QString base = serverBaseFolder();
    const QString folder = base + "QubraTracker/";
    trovask::TrovaskSettings settings;
    try {
        settings = trovask::TrovaskSettings::read(folder);
    } catch (const platform::SettingsError &e) {
        // Without its settings the server runs without a port until the setup stores them.
        std::fprintf(stderr, "%s\n", e.what());
    }

    SerialServerPort port(base);
    trovask::TrovaskServer server(settings, port, dialogs,
                                  [](int ms) { QThread::msleep(static_cast<unsigned long>(ms)); });
    ServerIdentity identity{platform::ddeServiceNameOf(QString::fromLocal8Bit(argv[0])), "Trovask", folder,
                            "RotServPos.SQF", 1000, 1};
    ServerFrame frame(identity, server);
    ServerWindow window(frame, {"Minimize", "Trovask can be closed only by Velkora!", "Readme(Qubra_Tracker).txt"},
                        dialogs);
    frame.onEnd = [] { QApplication::quit(); };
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

    if (!frame.start())
        std::fprintf(stderr, "Trovask serves no DDE link: %s\n", qPrintable(frame.errorString()));
    window.show();
    server.open();
    return app.exec();
}
