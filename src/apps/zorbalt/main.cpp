// Zorbalt: the rotor server for a rotor control box read and switched by a
// LabJack U3 (or its simulation, chosen in Labjack_U3/Device.SQF).

#include "platform/DeviceChoice.h"
#include "platform/SettingsFile.h"
#include "platform/labjack/LabJackBackend.h"
#include "rotorservers/ServerFolders.h"
#include "rotorservers/ui/CalibrationDialog.h"
#include "rotorservers/ui/DegreesInputDialog.h"
#include "rotorservers/ui/ServerProgram.h"
#include "rotorservers/ui/ServerWindow.h"
#include "rotorservers/zorbalt/ZorbaltServer.h"
#include "rotorservers/zorbalt/ui/ZorbaltCalibration.h"

using namespace velkora;
using namespace velkora::rotorservers;

// Builds the LabJack server in dependency order: the clock, then the device backend, the server,
// the frame and the window. Locals are destroyed in reverse order, so each part outlives every
// part that refers to it.
int main(int argc, char *argv[])
{
    ServerProgram program(argc, argv, "Zorbalt");
    platform::DialogService &dialogs = program.dialogs();

    const QString base = serverBaseFolder();
    // The Labjack_U3/ folder under the server base holds Device.SQF and is the folder passed to
    // the frame and to readSettings.
    const QString folder = base + "Labjack_U3/";
    platform::SteadyElapsedClock clock;
    // The options decide the simulated box's scale; the server reads them again with its messages.
    RotorOptions options;
    try {
        // The empty handler keeps the default-constructed options, so the backend falls back to
        // the default azimuth range.
        options = RotorOptions::read(base);
    } catch (const platform::SettingsError &) {
    }
    // Nothing touches the device before this copy serves its service (open() below).
    const platform::DeviceChoice device =
        platform::readDeviceChoiceOrReal(folder + "Device.SQF", "usb", true, dialogs,
                                         "Zorbalt looks for the LabJack U3 on USB.");
    // The server only receives backend.device(), so the backend must stay alive for as long as the
    // server does.
    platform::labjack::LabJackBackend backend(device, options.azimuthRange(), clock);
    zorbalt::ZorbaltServer server(backend.device(), dialogs);
    ServerFrame frame({program.service(), "Zorbalt", folder, "RotServPos.SQF", zorbalt::kMotionTickMs, 8}, server);
    if (!program.serve(frame))
        return 1;

    ServerWindow window(frame,
                        {"Calibration", "Zorbalt can be closed only by Velkora!", "Readme(Labjack_U3).txt",
                         "man. Input", false},
                        dialogs);
    server.onTargetShown = [&window](const QString &az, const QString &el, const QString &title) {
        window.showTarget(az, el, title);
    };
    // Actual positions are passed through as text alongside the target, so the window can show
    // both.
    server.onActualShown = [&window](const QString &az, const QString &el) { window.showActual(az, el); };
    server.onDirection = showMotionIcon;
    window.onManualInput = [&] {
        // Limits are taken from the server's options when the user clicks, and they are converted
        // to int for the whole-degree dialog.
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

    // The window is shown first, then the settings are read, and only after that does open() touch
    // the device.
    window.show();
    server.readSettings(folder, base);
    server.open();
    return program.exec();
}
