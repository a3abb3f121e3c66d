/*
 * Talks to a U3 over libusb. open claims interface 0 of the first device with the U3 vendor and
 * product IDs. transfer sends one frame on the bulk OUT endpoint and reads one reply. ePut and
 * eGet build ConfigIO or Feedback frames and pass them through transfer. m_fioAnalog caches the
 * analog mask because ConfigIO rewrites the whole mask.
 */
#include "platform/labjack/UsbU3.h"

#include "platform/labjack/U3Frames.h"

#include <libusb-1.0/libusb.h>

namespace velkora::platform::labjack {

namespace {

constexpr unsigned char kOutEndpoint = 0x01;
constexpr unsigned char kInEndpoint = 0x82;
constexpr unsigned kTimeoutMs = 1000;
constexpr int kReplyMax = 64;

} // namespace

UsbU3::UsbU3() = default;

UsbU3::~UsbU3()
{
    if (m_handle) {
        libusb_release_interface(m_handle, 0);
        libusb_close(m_handle);
    }
    if (m_context)
        libusb_exit(m_context);
}

int UsbU3::open(int deviceType, int connectionType, const QString &, bool)
{
    if (deviceType != kDeviceU3 || connectionType != kConnectionUsb)
        return kBadCall;
    // The context is created once and kept across later calls to open.
    if (!m_context && libusb_init(&m_context) != 0)
        return kNotFound;
    libusb_device **devices = nullptr;
    const ssize_t count = libusb_get_device_list(m_context, &devices);
    int result = kNotFound;
    // A denied device leaves kNoPermission as the result, but the loop goes on, so a later U3 that
    // opens still gives kNoError.
    for (ssize_t i = 0; i < count && !m_handle; ++i) {
        libusb_device_descriptor descriptor{};
        if (libusb_get_device_descriptor(devices[i], &descriptor) != 0 || descriptor.idVendor != u3::kVendorId ||
            descriptor.idProduct != u3::kProductId)
            continue;
        const int opened = libusb_open(devices[i], &m_handle);
        if (opened == LIBUSB_ERROR_ACCESS) {
            result = kNoPermission;
            continue;
        }
        if (opened != 0)
            continue;
        // A handle whose interface cannot be claimed is closed and cleared, so m_handle is left
        // set only for a claimed device.
        if (libusb_claim_interface(m_handle, 0) != 0) {
            libusb_close(m_handle);
            m_handle = nullptr;
            result = kNoPermission;
            continue;
        }
        result = kNoError;
    }
    libusb_free_device_list(devices, 1);
    return result;
}

int UsbU3::transfer(const QByteArray &frame, QByteArray &reply)
{
    if (!m_handle)
        return kNotOpen;
    int done = 0;
    // The copy gives libusb the non-const buffer it takes.
    QByteArray out = frame;
    if (libusb_bulk_transfer(m_handle, kOutEndpoint, reinterpret_cast<unsigned char *>(out.data()), int(out.size()),
                             &done, kTimeoutMs) != 0 ||
        done != out.size())
        return kTransferFailed;
    // Sized to the largest reply for the read, then cut to the bytes that arrived.
    reply.resize(kReplyMax);
    if (libusb_bulk_transfer(m_handle, kInEndpoint, reinterpret_cast<unsigned char *>(reply.data()), kReplyMax,
                             &done, kTimeoutMs) != 0)
        return kTransferFailed;
    reply.resize(done);
    return u3::replyValid(reply) ? kNoError : kTransferFailed;
}

int UsbU3::ePut(int ioType, int channel, double value)
{
    if (channel < 0 || channel > 7)
        return kBadCall;
    QByteArray reply;
    if (ioType == kAnalogEnableBit) {
        // With the default 0x0F, enabling channel 5 gives 0x2F and disabling channel 2 gives 0x0B;
        // the cache changes only after the device accepts the mask.
        const unsigned char mask = value != 0 ? m_fioAnalog | (1u << channel) : m_fioAnalog & ~(1u << channel);
        const int error = transfer(u3::configFioAnalog(mask), reply);
        if (error == kNoError)
            m_fioAnalog = mask;
        return error;
    }
    if (ioType == kDigitalBitOutput) {
        // Direction output, then the state: one Feedback with both I/O types.
        QByteArray io;
        // Bit 7 of each channel byte carries the value: always set for the direction, and set for
        // the state when value is nonzero.
        io.append(char(u3::kBitDirWrite)).append(char(channel | 0x80));
        io.append(char(u3::kBitStateWrite)).append(char(channel | (value != 0 ? 0x80 : 0)));
        return transfer(u3::feedback(io), reply);
    }
    return kBadCall;
}

int UsbU3::eGet(int ioType, int channel, double &value, int secondChannel)
{
    if (ioType != kDifferentialAnalogInput || secondChannel != kSecondChannelSpecial || channel < 0 || channel > 15)
        return kBadCall;
    QByteArray io;
    io.append(char(u3::kAin)).append(char(channel)).append(char(u3::kSpecialRangeNegative));
    QByteArray reply;
    const int error = transfer(u3::feedback(io), reply);
    if (error != kNoError)
        return error;
    if (reply.size() < 11)
        return kTransferFailed;
    // The counts are bytes 9 and 10, low byte first; the size check above keeps both in range.
    const unsigned counts = static_cast<unsigned char>(reply[9]) | (static_cast<unsigned char>(reply[10]) << 8);
    // 32768 counts give 32768 x 4.88 / 65536 = 2.44 V.
    value = counts * u3::kSpecialRangeVoltsPerCount;
    return kNoError;
}

} // namespace velkora::platform::labjack
