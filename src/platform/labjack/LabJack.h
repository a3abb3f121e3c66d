#pragma once
// The LabJack calls the rotor server makes, with the device driver's numbers
// for device, connection and I/O types, so the steering code reads as the
// device's documentation does. Each call returns 0 or an error code.

#include <QString>

namespace velkora::platform::labjack {

inline constexpr int kDeviceU3 = 3;
inline constexpr int kConnectionUsb = 1;
inline constexpr int kAnalogEnableBit = 2013;      // ePut: channel analog (1) or digital (0)
inline constexpr int kDigitalBitOutput = 40;       // ePut: a digital line as output, 0 or 1
inline constexpr int kDifferentialAnalogInput = 15; // eGet: volts between a channel and a second one
inline constexpr int kSecondChannelSpecial = 32;   // the second channel of the 0 to 3.6 V single-ended range

enum Error {
    kNoError = 0,
    kNotFound = 1,     // no U3 on the bus
    kNoPermission = 2, // found, but the user may not open it
    kTransferFailed = 3,
    kBadCall = 4,      // an I/O type or channel the device does not take
    kNotOpen = 5,
};

QString errorText(int error);

class LabJack {
public:
    virtual ~LabJack() = default;
    // address "1" with firstFound: the first device of the type.
    virtual int open(int deviceType, int connectionType, const QString &address, bool firstFound) = 0;
    virtual int ePut(int ioType, int channel, double value) = 0;
    virtual int eGet(int ioType, int channel, double &value, int secondChannel) = 0;
};

} // namespace velkora::platform::labjack
