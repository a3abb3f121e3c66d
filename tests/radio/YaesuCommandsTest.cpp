/*
 * Checks the five-byte Yaesu CAT commands and replies built by the yaesu:: helpers. Each table row
 * builds a command from a frequency, a mode or an opcode, and compares its bytes as hex with an
 * expected string. The other tests cover which frequencies are refused and which opcodes the
 * satellite-mode switch picks. They also check how a reply is read back as frequency text and mode
 * code. A reply must be exactly five bytes of BCD digits, with the letter C allowed only as the
 * first digit.
 */
#include "radio/YaesuCommands.h"

#include <gtest/gtest.h>

using namespace velkora::radio;

namespace {
// QByteArray::fromHex skips characters that are not hex digits, so a typo in an expected literal
// shortens the value instead of failing at compile time.
QByteArray hex(const char *text) { return QByteArray::fromHex(text); }
} // namespace

// Rows dereference the optionals from frequencyCommand and modeCode, so every row must use a
// frequency and a mode the helpers accept. Refused inputs are tested separately in
// FrequenciesTheBytesCannotCarryAreRefused.
TEST(YaesuCommands, ByteTable)
{
    // name labels a failing row. built is computed while the array is initialised, before any
    // expectation runs.
    const struct {
        const char *name;
        QByteArray built;
        QByteArray expected;
    } cases[] = {
        {"145950.00 opcode 11", *yaesu::frequencyCommand(145950.00, 0x11), hex("1459500011")},
        {"rounded to 10 Hz", *yaesu::frequencyCommand(435987.654, 0x21), hex("4359876521")},
        {"rounded down", *yaesu::frequencyCommand(435987.644, 0x21), hex("4359876421")},
        {"1.2 GHz C digit", *yaesu::frequencyCommand(1296000.00, 0x2E), hex("C96000002E")},
        {"top of the C band", *yaesu::frequencyCommand(1299999.99, 0x01), hex("C999999901")},
        {"USB FT-847 sat mode",
         yaesu::modeCommand(*yaesu::modeCode("USB"), yaesu::modeOpcodes("FT-847", true).rx), hex("0100000017")},
        {"USB FT-847 sat mode off",
         yaesu::modeCommand(*yaesu::modeCode("USB"), yaesu::modeOpcodes("FT-847", false).rx), hex("0100000007")},
        {"FMN FT-817 transmit",
         yaesu::modeCommand(*yaesu::modeCode("FMN"), yaesu::modeOpcodes("FT-817", true).tx), hex("8800000007")},
        {"CWN FT-736R transmit",
         yaesu::modeCommand(*yaesu::modeCode("CWN"), yaesu::modeOpcodes("FT-736R", true).tx), hex("8200000027")},
        {"PKT", yaesu::modeCommand(*yaesu::modeCode("PKT"), 0x07), hex("0C00000007")},
        {"CAT on", yaesu::command(yaesu::kCatOn), hex("0000000000")},
        {"CAT off", yaesu::catOff(), hex("8080808080")},
        {"sat mode on FT-736R", yaesu::command(yaesu::satelliteModeOnOpcode("FT-736R")), hex("000000000E")},
        {"sat mode on FT-847", yaesu::command(yaesu::satelliteModeOnOpcode("FT-847")), hex("000000004E")},
        {"sat mode off", yaesu::command(yaesu::kSatelliteModeOff), hex("000000008E")},
        {"read rx FT-847 sat", yaesu::command(yaesu::readReceiveVfoOpcode("FT-847", true)), hex("0000000013")},
        {"read rx FT-847", yaesu::command(yaesu::readReceiveVfoOpcode("FT-847", false)), hex("0000000003")},
        {"read rx FT-817", yaesu::command(yaesu::readReceiveVfoOpcode("FT-817", true)), hex("0000000003")},
        {"read tx", yaesu::command(yaesu::kReadTransmitVfo), hex("0000000023")},
        {"toggle VFO", yaesu::command(yaesu::kToggleVfo), hex("0000000081")},
        {"read TX state", yaesu::command(yaesu::kReadTxState), hex("00000000F7")},
        {"PTT on", yaesu::command(yaesu::kPttOn), hex("0000000008")},
        {"PTT off", yaesu::command(yaesu::kPttOff), hex("0000000088")},
    };
    // Comparing the toHex() strings rather than the raw arrays makes a failure print readable hex
    // digits. In every row the opcode passed in shows up as the last byte, e.g. 0x11 as the
    // trailing 11.
    for (const auto &c : cases)
        EXPECT_EQ(c.built.toHex(), c.expected.toHex()) << c.name;
}

// With satellite mode on, frequencyOpcodes returns the opcodes configured for the model (0x1E and
// 0x2E here). With it off, both sides get 0x01.
TEST(YaesuCommands, OpcodesFollowSatelliteMode)
{
    YaesuParameters ft736;
    ft736.model = "FT-736R";
    ft736.receiveOpcode = 0x1E;
    ft736.transmitOpcode = 0x2E;
    EXPECT_EQ(yaesu::frequencyOpcodes(ft736, true).rx, 0x1E);
    EXPECT_EQ(yaesu::frequencyOpcodes(ft736, true).tx, 0x2E);
    EXPECT_EQ(yaesu::frequencyOpcodes(ft736, false).rx, 0x01);
    EXPECT_EQ(yaesu::frequencyOpcodes(ft736, false).tx, 0x01);
    EXPECT_FALSE(yaesu::modeCode("FMD")); // no code: the last one stays
}

// Refused: values from 1000000.0 up to just below 1.2 GHz, 1299999.996 and above (rounded to 10 Hz
// it would be 1300000.00), and negatives. carries accepts 999999.99 and exactly 1200000.0, where
// the range written with the C digit begins.
TEST(YaesuCommands, FrequenciesTheBytesCannotCarryAreRefused)
{
    for (double kHz : {1000000.0, 1199999.99, 1299999.996, 1300000.0, 2400000.0, 10368000.0, -1.0})
        EXPECT_FALSE(yaesu::frequencyCommand(kHz, 0x01)) << kHz;
    EXPECT_TRUE(yaesu::carries(999999.99));
    EXPECT_TRUE(yaesu::carries(1200000.0));
}

// readReply gives frequencyText as ten characters, seven integer digits with leading zeros plus
// two decimals, and takes the fifth byte as modeCode. frequencyText(kHz) must build the same text
// so the two compare equal.
TEST(YaesuCommands, ReplyIsExactlyFiveBytes)
{
    const auto reading = yaesu::readReply(hex("1459500008"));
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading->frequencyText, "0145950.00");
    EXPECT_EQ(reading->frequencyText, *yaesu::frequencyText(145950.0));
    EXPECT_EQ(reading->modeCode, 0x08);
    EXPECT_EQ(yaesu::readReply(hex("C960000001"))->frequencyText, *yaesu::frequencyText(1296000.0));
    EXPECT_EQ(*yaesu::frequencyText(1296000.0), "1296000.00");
    EXPECT_FALSE(yaesu::readReply(hex("14595000")));     // four bytes: no mode byte
    EXPECT_FALSE(yaesu::readReply(hex("145950000800"))); // six
    EXPECT_FALSE(yaesu::readReply(hex("1A59500008")));   // not BCD
    EXPECT_FALSE(yaesu::readReply({}));
}

// transmittingFromReply returns an optional bool: 0x7F reads as transmitting, 0x80 as receiving,
// and an empty reply gives no value. adoptedModes maps a mode code and the sense REV or NOR to a
// downlink/uplink pair; code 0x0C has no pair and yields nothing.
TEST(YaesuCommands, TxStateAndAdoptedModes)
{
    EXPECT_EQ(yaesu::transmittingFromReply(hex("7F")), true);
    EXPECT_EQ(yaesu::transmittingFromReply(hex("80")), false);
    EXPECT_FALSE(yaesu::transmittingFromReply({}));
    EXPECT_EQ(*yaesu::adoptedModes(0, "REV"), (ModePair{"LSB", "USB"}));
    EXPECT_EQ(*yaesu::adoptedModes(1, "NOR"), (ModePair{"USB", "USB"}));
    EXPECT_EQ(*yaesu::adoptedModes(130, "NOR"), (ModePair{"CWN", "CW"}));
    EXPECT_EQ(*yaesu::adoptedModes(136, "REV"), (ModePair{"FMN", "FMN"}));
    EXPECT_FALSE(yaesu::adoptedModes(0x0C, "NOR"));
}

TEST(YaesuCommands, ReplyReadsAsTheNumberSent)
{
    // The reply's text is read as a number (kHz) for the downlink window, and
    // compared as text with the frequency last sent.
    const struct {
        const char *reply;
        const char *text;
        double kHz;
    } cases[] = {
        {"1459500008", "0145950.00", 145950.00},   {"4359876501", "0435987.65", 435987.65},
        {"0500000000", "0050000.00", 50000.00},    {"C960000001", "1296000.00", 1296000.00},
        {"C000000001", "1200000.00", 1200000.00},  {"C999999901", "1299999.99", 1299999.99},
        {"C926012301", "1292601.23", 1292601.23},
    };
    // Each reply is checked three ways: its text, the text read as a double, and the text
    // frequencyText builds from the number. This keeps reading and sending in agreement to the
    // last digit. The C rows show a leading C reading as 12 in the two highest digits, e.g.
    // C960000001 as 1296000.00.
    for (const auto &c : cases) {
        const auto reading = yaesu::readReply(hex(c.reply));
        ASSERT_TRUE(reading) << c.reply;
        EXPECT_EQ(reading->frequencyText, c.text) << c.reply;
        EXPECT_DOUBLE_EQ(reading->frequencyText.toDouble(), c.kHz) << c.reply;
        EXPECT_EQ(reading->frequencyText, *yaesu::frequencyText(c.kHz)) << c.reply;
    }
    EXPECT_FALSE(yaesu::readReply(hex("1C60000001"))); // C only as the first digit
    EXPECT_FALSE(yaesu::readReply(hex("A960000001"))); // no other letter
}
