// Zorbalt: the rotor server for a rotor control box read and switched by a
// LabJack U3 (or its simulation, chosen in Labjack_U3/Device.SQF).

#include "platform/DeviceChoice.h"
#include "platform/QuitSignals.h"
#include "platform/SettingsFile.h"
#include "platform/dde/DdeSocketFolder.h"
#include "platform/labjack/LabJackBackend.h"
#include "platform/ui/ProgramDialogs.h"
#include "rotorservers/ServerFolders.h"
#include "rotorservers/ui/DegreesInputDialog.h"
#include "rotorservers/ui/ServerWindow.h"
#include "rotorservers/zorbalt/ZorbaltServer.h"
#include "rotorservers/ui/CalibrationDialog.h"
#include "rotorservers/zorbalt/ui/ZorbaltCalibration.h"

#include <QApplication>
#include <QIcon>

using namespace velkora;
using namespace velkora::rotorservers;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Zorbalt");
    QApplication::setQuitOnLastWindowClosed(false); // the frame decides when the program ends
    const auto dialogsOwner = platform::programDialogs();
    platform::DialogService &dialogs = *dialogsOwner;

    const QString base = serverBaseFolder();
    const QString folder = base + "Labjack_U3/";
    platform::SteadyElapsedClock clock;
    // The options decide the simulated box's scale; the server reads them again with its messages.
    RotorOptions options;
    try {
        options = RotorOptions::read(base);
    } catch (const platform::SettingsError &) {
    }
    // Nothing touches the device before this copy serves its service (open() below).
    const platform::DeviceChoice device =
        platform::readDeviceChoiceOrReal(folder + "Device.SQF", "usb", true, dialogs,
                                         "Zorbalt looks for the LabJack U3 on USB.");
    platform::labjack::LabJackBackend backend(device, options.azimuthRange(), clock);
    zorbalt::ZorbaltServer server(backend.device(), dialogs);
    ServerIdentity identity{platform::ddeServiceNameOf(QString::fromLocal8Bit(argv[0])), "Zorbalt", folder,
                            "RotServPos.SQF", zorbalt::kMotionTickMs, 8};
    ServerFrame frame(identity, server);
    if (!startServing(frame, "Zorbalt", dialogs))
        return 1;

    ServerWindow window(frame,
                        {"Calibration", "Zorbalt can be closed only by Velkora!", "Readme(Labjack_U3).txt",
                         "man. Input", false},
                        dialogs);
    frame.onEnd = [] { QApplication::quit(); };
    platform::QuitSignals quitSignals([&frame](int) { frame.quitNow(); });
    server.onTargetShown = [&window](const QString &az, const QString &el, const QString &title) {
        window.showTarget(az, el, title);
    };
    server.onActualShown = [&window](const QString &az, const QString &el) { window.showActual(az, el); };
    server.onDirection = [](int state) {
        QApplication::setWindowIcon(QIcon(deliveredServerFile(directionIconFile(state))));
    };
    window.onManualInput = [&] {
        const RotorOptions &o = server.options();
        if (const auto degrees = DegreesInputDialog::ask(&window, {"man. Input    ", {}, "enter only full degrees!"},
                                                         int(o.azimuthRange()), int(o.elevationLimit()), dialogs))
            server.manualTarget(degrees->azimuth, degrees->elevation);
    };
    window.onCalibration = [&] {
        CalibrationDialog calibration(
            zorbalt::calibrationForm(server, [&window] { window.showTarget("---", "---", "Zorbalt"); }), &window);
        calibration.placeBeside(window, 110, 140, 80);
        calibration.exec();
    };

    window.show();
    server.readSettings(folder, base);
    server.open();
    // A signal handled in a message box's loop during start-up has ended the program already.
    return quitSignals.quitting() ? 0 : app.exec();
}
