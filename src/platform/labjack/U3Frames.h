#pragma once
// The U3's low-level USB frames, from the device's published protocol: an
// extended command is checksum8, 0xF8, the number of data words, the command
// number, checksum16 (low byte first) and the data. checksum8 sums bytes 1 to
// 5, checksum16 the data; both fold their carries back in.

#include <QByteArray>

#include <cstdint>

namespace velkora::platform::labjack::u3 {

inline constexpr std::uint16_t kVendorId = 0x0CD5;
inline constexpr std::uint16_t kProductId = 0x0003;
inline constexpr unsigned char kFeedback = 0x00;
inline constexpr unsigned char kConfigIO = 0x0B;
// Feedback I/O types.
inline constexpr unsigned char kAin = 1;
inline constexpr unsigned char kBitStateWrite = 11;
inline constexpr unsigned char kBitDirWrite = 13;
// The negative channel of the special 0 to 3.6 V range in a Feedback AIN.
inline constexpr unsigned char kSpecialRangeNegative = 30;
// Nominal volts per count of that range (no per-device calibration).
inline constexpr double kSpecialRangeVoltsPerCount = 4.88 / 65536;

unsigned char checksum8(const QByteArray &frame);
std::uint16_t checksum16(const QByteArray &frame);
// The whole frame of an extended command (data padded to whole words).
QByteArray extendedCommand(unsigned char command, QByteArray data);
// ConfigIO writing the FIO analog mask.
QByteArray configFioAnalog(unsigned char fioAnalogMask);
// Feedback with one I/O type and its bytes, echo 0.
QByteArray feedback(const QByteArray &ioType);
// True when a reply's checksums hold and its error byte is 0.
bool replyValid(const QByteArray &reply);

} // namespace velkora::platform::labjack::u3
