#pragma once
// A hardware server's Device.SQF: the real device or the simulated one, a
// trace file, and the simulator's rotor box. Lines: 1 the real backend's name
// or "sim"; 2 the trace file (empty: none); 3, 4 azimuth and elevation speed
// in degrees per second; 5, 6 start azimuth and elevation; 7 stalled axes
// "-", "A", "E" or "AE"; 8 (where the device reads) "+": every reading fails.

#include "platform/DialogService.h"
#include "platform/SimulatedRotorBox.h"

#include <QString>

namespace velkora::platform {

struct DeviceChoice {
    bool simulated = false;
    QString traceFile;
    RotorBoxSettings box;
    bool readsFail = false;
};

// realName: "usb" or "port". Throws SettingsError naming the file and line.
// Lines after the first may be missing and keep their defaults.
DeviceChoice readDeviceChoice(const QString &path, const QString &realName, bool withReadFailure);

// The same, but a damaged file is named to the user with a note on what the
// server does instead, and the real device is used.
DeviceChoice readDeviceChoiceOrReal(const QString &path, const QString &realName, bool withReadFailure,
                                    DialogService &dialogs, const QString &note);

} // namespace velkora::platform
