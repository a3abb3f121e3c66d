#include "radio/IcomCommands.h"

#include <gtest/gtest.h>

using namespace velkora::radio;

namespace {
QByteArray hex(const char *text) { return QByteArray::fromHex(text); }
} // namespace

TEST(IcomFrames, FrequencyAndModeBytes)
{
    EXPECT_EQ(icom::frame(0x60, "\x05" + icom::frequencyBytes(435123.456)), hex("FEFE60000556341235 04FD"));
    EXPECT_EQ(icom::frequencyBytes(145950), hex("0000954501"));
    // The IC-9700's bands: 2 m, 70 cm and 23 cm (the GHz digit in the last byte).
    EXPECT_EQ(icom::frame(0xA2, "\x05" + icom::frequencyBytes(145950.123)), hex("FEFEA2000523019545 01FD"));
    EXPECT_EQ(icom::frame(0xA2, "\x05" + icom::frequencyBytes(435100.5)), hex("FEFEA2000500051035 04FD"));
    EXPECT_EQ(icom::frame(0xA2, "\x05" + icom::frequencyBytes(1296100.007)), hex("FEFEA2000507001096 12FD"));
    EXPECT_EQ(icom::frame(0x60, "\x06" + *icom::modeBytes("CWN", true)), hex("FEFE6000060302FD"));
    EXPECT_EQ(icom::frame(0x4C, "\x06" + *icom::modeBytes("CWN", false)), hex("FEFE4C000603FD"));
    EXPECT_EQ(*icom::modeBytes("LSB", true), hex("00"));
    EXPECT_EQ(*icom::modeBytes("FMD", true), hex("0501"));
    EXPECT_FALSE(icom::modeBytes("FMD", false));
    EXPECT_FALSE(icom::modeBytes("PKT", true));
}

TEST(IcomReplies, FrequencyReplyNeedsAddressAndLength)
{
    const QByteArray echo = hex("FEFE600003FD");
    const QByteArray reply = hex("FEFE006003 0000954501 FD");
    EXPECT_EQ(icom::frequencyFromReply(echo + reply, 0x60), "0145950.000");
    EXPECT_FALSE(icom::frequencyFromReply(echo + reply, 0x62));     // from another radio
    EXPECT_FALSE(icom::frequencyFromReply(reply, 0x60));            // 22 hex digits: too short
    EXPECT_FALSE(icom::frequencyFromReply(echo + reply.left(8), 0x60));
    EXPECT_EQ(icom::modeFromReply(hex("FEFE600004FD FEFE0060040302FD"), 0x60), 3);
    EXPECT_FALSE(icom::modeFromReply(hex("FEFE0060040302FD"), 0x60));
    // Line noise whose hex text shows "FEFE006003" from the middle of a byte
    // (0F EF E0 06 00 31 ...) is no reply: the header is found byte by byte.
    EXPECT_EQ(icom::frequencyFromReply(hex("0FEFE00600314159265358") + reply, 0x60), "0145950.000");
}

TEST(IcomReplies, AdoptedModesFollowTheTransponder)
{
    EXPECT_EQ(*icom::adoptedModes(0x00, "NOR"), (ModePair{"LSB", "LSB"}));
    EXPECT_EQ(*icom::adoptedModes(0x00, "REV"), (ModePair{"LSB", "USB"}));
    EXPECT_EQ(*icom::adoptedModes(0x01, "REV"), (ModePair{"USB", "LSB"}));
    EXPECT_EQ(*icom::adoptedModes(0x03, "REV"), (ModePair{"CW", "CW"}));
    EXPECT_FALSE(icom::adoptedModes(0x02, "NOR"));
}

TEST(IcomReplies, TransmitStateValueIsReadFromTheReplyFrame)
{
    const QByteArray txState("\x1C\x00", 2), sMeter("\x15\x02", 2);
    const struct {
        const char *reply;
        QByteArray command;
        int count;
        std::optional<QByteArray> value;
    } cases[] = {
        {"FEFE60001C00FD FEFE00601C0001FD", txState, 1, QByteArray(1, 1)},   // echo, then the IC-7000 transmitting
        {"FEFE0060150200 00FD", sMeter, 2, QByteArray(2, 0)},                // the IC-706MKIIG's S-meter at zero
        {"FEFE0062 1C0001FD", txState, 1, std::nullopt},                     // another radio
        {"FEFE00601C00", txState, 1, std::nullopt},                          // cut off before the value
        {"", txState, 1, std::nullopt},                                      // no reply
        // Noise whose hex text shows "FEFE00601C00" from the middle of a byte (0F EF E0 06 01 C0 01).
        {"0FEFE00601C001FD", txState, 1, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(icom::valueFromReply(hex(c.reply), 0x60, c.command, c.count), c.value) << c.reply;
}
