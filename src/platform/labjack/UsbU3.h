#pragma once
// A real U3 on USB through libusb, speaking its low-level frames
// (U3Frames.h). Kept thin: each call is one frame out and its reply in.

#include "platform/labjack/LabJack.h"

struct libusb_context;
struct libusb_device_handle;

namespace velkora::platform::labjack {

class UsbU3 : public LabJack {
public:
    UsbU3();
    ~UsbU3() override;
    UsbU3(const UsbU3 &) = delete;
    UsbU3 &operator=(const UsbU3 &) = delete;

    int open(int deviceType, int connectionType, const QString &address, bool firstFound) override;
    int ePut(int ioType, int channel, double value) override;
    int eGet(int ioType, int channel, double &value, int secondChannel) override;

private:
    // Sends the frame and reads the reply; kNoError with reply filled.
    int transfer(const QByteArray &frame, QByteArray &reply);

    libusb_context *m_context = nullptr;
    libusb_device_handle *m_handle = nullptr;
    unsigned char m_fioAnalog = 0x0F; // the U3's factory default: FIO0 to FIO3 analog
};

} // namespace velkora::platform::labjack
