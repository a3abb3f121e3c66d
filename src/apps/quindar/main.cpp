// Quindar: the rotor and CAT server for the KCT card (or its simulation,
// chosen in KCT/Device.SQF). It serves "RotServConv" and "CatServConv".

#include "platform/DeviceChoice.h"
#include "platform/SettingsFile.h"
#include "platform/Waiter.h"
#include "platform/portio/PortIoBackend.h"
#include "rotorservers/ServerFolders.h"
#include "rotorservers/quindar/QuindarServer.h"
#include "rotorservers/quindar/ui/QuindarCalibration.h"
#include "rotorservers/quindar/ui/QuindarSetupDialog.h"
#include "rotorservers/quindar/ui/QuindarWindow.h"
#include "rotorservers/ui/CalibrationDialog.h"
#include "rotorservers/ui/DegreesInputDialog.h"
#include "rotorservers/ui/ServerProgram.h"

using namespace velkora;
using namespace velkora::rotorservers;

// Builds the KCT card's server step by step, and each part keeps a reference to the ones built
// before it. The clock and waiter come first, then the device backend, the server, the frame and
// the window. C++ destroys locals in reverse order, so each part outlives everything that holds a
// reference to it.
int main(int argc, char *argv[])
{
    ServerProgram program(argc, argv, "Quindar");
    platform::DialogService &dialogs = program.dialogs();

    // The KCT/ folder under the server base holds Device.SQF and is the folder passed to the
    // frame, the setup dialog and readSettings.
    const QString base = serverBaseFolder();
    const QString folder = base + "KCT/";
    platform::SteadyElapsedClock clock;
    platform::SleepingWaiter waiter;
    quindar::TrackerOptions options;
    // If TrackerOptions::read throws, options keep their default values, and the backend below is
    // built with the default azimuth range.
    try {
        options = quindar::TrackerOptions::read(base);
    } catch (const platform::SettingsError &) {
        // The server reads them again and says what is wrong.
    }
    // Nothing touches the card before this copy serves its service (open() below).
    const platform::DeviceChoice device =
        platform::readDeviceChoiceOrReal(folder + "Device.SQF", "port", false, dialogs,
                                         "Quindar uses the KCT card's I/O ports.");
    // The backend is sized by the options read above. The server only gets backend.device(), so
    // the backend must stay alive for as long as the server does.
    platform::portio::PortIoBackend backend(device, options.azimuthRange(), clock);
    quindar::QuindarServer server(backend.device(), waiter, dialogs);
    ServerFrame frame({program.service(), "Quindar", folder, "CatServPos.SQF", quindar::kMotionTickMs, 8}, server);
    // Each command text that arrives on the shared "CatServConv" topic goes straight to
    // server.catCommand. The second handler calls catBeforeClose.
    frame.addSharedTopic({"CatServConv", [&server](const QString &command) { server.catCommand(command); },
                          [&server] { server.catBeforeClose(); }});
    // If the service cannot be served, the program ends with exit code 1 before any window exists.
    if (!program.serve(frame))
        return 1;

    ServerWindow window(frame, quindar::windowTexts(), dialogs);
    quindar::showServerIn(server, window);
    server.onDirection = showMotionIcon;
    window.onManualInput = [&] {
        // The options are read from the server when the user clicks, not from the startup copy
        // above. The dialog's limits therefore follow the settings loaded by readSettings.
        const quindar::TrackerOptions &o = server.options();
        if (const auto degrees =
                DegreesInputDialog::ask(&window, {"man. Entries ", "Enter Position:", "nur ganzzahlige Werte zulässig!"},
                                        int(o.azimuthRange()), int(o.elevationLimit()), dialogs))
            server.manualTarget(degrees->azimuth, degrees->elevation);
    };
    window.onSetup = [&] {
        quindar::QuindarSetupDialog(server.settings(), server.icomAddresses(), folder, dialogs, &window).exec();
    };
    window.onCalibration = [&] {
        CalibrationDialog calibration(quindar::calibrationForm(server), &window);
        // The dialog is placed beside the main window using the given offsets before it runs
        // modally.
        calibration.placeBeside(window, 110, 140, 80);
        calibration.exec();
    };

    // The window is shown first, then the settings are read, and only after that does open() touch
    // the card.
    window.show();
    server.readSettings(folder, base);
    server.open();
    return program.exec();
}
