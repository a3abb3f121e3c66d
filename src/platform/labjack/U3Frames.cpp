/*
 * Builds and checks the U3's extended-command frames: extendedCommand pads the data to whole
 * words, fills the six-byte header and sets both checksums, and the ConfigIO and Feedback helpers
 * supply its data bytes. replyValid runs the same checksum routines over a reply.
 */
#include "platform/labjack/U3Frames.h"

namespace velkora::platform::labjack::u3 {

namespace {

constexpr char kExtended = char(0xF8);
constexpr int kHeader = 6;

} // namespace

unsigned char checksum8(const QByteArray &frame)
{
    unsigned sum = 0;
    for (int i = 1; i < kHeader && i < frame.size(); ++i)
        sum += static_cast<unsigned char>(frame[i]);
    // Folding twice takes in the carry the first fold can make: 0x1FF becomes 0xFF + 0x01 = 0x100,
    // then 0x00 + 0x01 = 0x01.
    sum = (sum & 0xFF) + (sum >> 8);
    return static_cast<unsigned char>((sum & 0xFF) + (sum >> 8));
}

std::uint16_t checksum16(const QByteArray &frame)
{
    unsigned sum = 0;
    for (int i = kHeader; i < frame.size(); ++i)
        sum += static_cast<unsigned char>(frame[i]);
    return static_cast<std::uint16_t>(sum & 0xFFFF);
}

QByteArray extendedCommand(unsigned char command, QByteArray data)
{
    // Three data bytes become four, so byte 2 reads 2 words.
    if (data.size() % 2)
        data.append('\0');
    QByteArray frame(kHeader, '\0');
    frame[1] = kExtended;
    frame[2] = char(data.size() / 2);
    frame[3] = char(command);
    frame += data;
    // checksum16 has to be stored before checksum8 is taken, because checksum8 sums bytes 1 to 5,
    // and bytes 4 and 5 hold checksum16.
    const std::uint16_t sum16 = checksum16(frame);
    frame[4] = char(sum16 & 0xFF);
    frame[5] = char(sum16 >> 8);
    frame[0] = char(checksum8(frame));
    return frame;
}

QByteArray configFioAnalog(unsigned char fioAnalogMask)
{
    // WriteMask bit 3: FIOAnalog; reserved, timer/counter, DAC1 enable, FIOAnalog, EIOAnalog.
    QByteArray data(6, '\0');
    data[0] = char(0x08);
    data[4] = char(fioAnalogMask);
    return extendedCommand(kConfigIO, data);
}

QByteArray feedback(const QByteArray &ioType)
{
    return extendedCommand(kFeedback, QByteArray(1, '\0') + ioType);
}

bool replyValid(const QByteArray &reply)
{
    if (reply.size() < 8 || reply[1] != kExtended)
        return false;
    const std::uint16_t sum16 = checksum16(reply);
    return static_cast<unsigned char>(reply[0]) == checksum8(reply) &&
           static_cast<unsigned char>(reply[4]) == (sum16 & 0xFF) &&
           static_cast<unsigned char>(reply[5]) == (sum16 >> 8) && reply[6] == 0;
}

} // namespace velkora::platform::labjack::u3
