/*
 * Builds and parses the five-byte Yaesu CAT frames: four parameter bytes followed by an opcode.
 * Frequencies go through bcdDigits, which turns kHz into eight BCD digits (or a C digit and seven)
 * that packDigitPairs packs into the four bytes. readReply unpacks four reply bytes and passes
 * them through textOf to get the same kHz text. The model string picks between the FT-736R, FT-847
 * and single-receiver variants of opcodes and tone commands.
 */
#include "radio/YaesuCommands.h"

#include "radio/BcdDigits.h"
#include "radio/NumberFormat.h"

namespace velkora::radio::yaesu {

namespace {

constexpr int kDigits = 8; // 100 MHz down to 10 Hz

// The eight BCD digits, or "C" and seven in the 1.2-GHz band.
std::optional<QString> bcdDigits(double kHz)
{
    // Negative values and NaN fail here.
    if (!(kHz >= 0))
        return std::nullopt;
    // The size check below keeps only nine-digit results: 145950.0 kHz gives "014595000" and so
    // "14595000", while 1234567.89 gives "123456789" and so "C3456789".
    const QString nine = formatFixed(kHz, 7, 2).remove('.');
    // A frequency from 1000000 kHz upward that is not in 1200000 … 1299999.99 reaches the last
    // return and gives nothing.
    if (nine.size() != kDigits + 1)
        return std::nullopt;
    if (nine.startsWith('0'))
        return nine.mid(1);
    if (nine.startsWith("12"))
        return "C" + nine.mid(2);
    return std::nullopt;
}

QString textOf(const QString &digits)
{
    // Undoes the C digit: "C3456789" reads as "1234567.89" and "14595000" as "0145950.00".
    const QString whole = digits.startsWith('C') ? "12" + digits.mid(1) : "0" + digits;
    return whole.left(kDigits - 1) + "." + whole.right(2);
}

bool validDigits(const QString &digits)
{
    for (int i = 0; i < digits.size(); ++i) {
        // Only the first position may hold a C; any other non-digit from the unpacked reply
        // rejects the reply.
        if (!digits[i].isDigit() && !(i == 0 && digits[i] == 'C'))
            return false;
    }
    return true;
}

} // namespace

QByteArray command(std::uint8_t opcode) { return QByteArray(4, '\0') + char(opcode); }

QByteArray catOff() { return QByteArray(kCommandLength, char(0x80)); }

QByteArray keyboardPtt(bool transmit)
{
    return QByteArray(kCommandLength - 1, char(0x80)) + char(transmit ? kPttOn : kPttOff);
}

std::uint8_t satelliteModeOnOpcode(const QString &model) { return model == "FT-736R" ? 0x0E : 0x4E; }

std::uint8_t readReceiveVfoOpcode(const QString &model, bool satelliteMode)
{
    // Only an FT-847 in satellite mode reads with 0x13; every other case uses 0x03.
    return model == "FT-847" && satelliteMode ? 0x13 : 0x03;
}

bool singleReceiver(const QString &model) { return model == "FT-817" || model == "FT-857" || model == "FT-897"; }

Opcodes frequencyOpcodes(const YaesuParameters &params, bool satelliteMode)
{
    // Without satellite mode the Opcodes defaults apply, 0x01 for both sides.
    if (!satelliteMode)
        return {};
    return {std::uint8_t(params.receiveOpcode), std::uint8_t(params.transmitOpcode)};
}

Opcodes modeOpcodes(const QString &model, bool satelliteMode)
{
    // Single-receiver models use one opcode for both sides; YaesuDriver reaches the transmit side
    // by toggling the VFO.
    if (singleReceiver(model))
        return {0x07, 0x07};
    return {std::uint8_t(satelliteMode ? 0x17 : 0x07), 0x27};
}

bool carries(double kHz) { return bcdDigits(kHz).has_value(); }

std::optional<QByteArray> frequencyCommand(double kHz, std::uint8_t opcode)
{
    const auto digits = bcdDigits(kHz);
    if (!digits)
        return std::nullopt;
    // The eight digits are packed in pairs, most significant pair first, and the opcode is
    // appended as the fifth byte.
    return packDigitPairs(*digits, PairOrder::MostSignificantFirst) + char(opcode);
}

std::optional<QString> frequencyText(double kHz)
{
    const auto digits = bcdDigits(kHz);
    return digits ? std::optional<QString>(textOf(*digits)) : std::nullopt;
}

std::optional<std::uint8_t> modeCode(const QString &mode)
{
    static const struct {
        const char *word;
        std::uint8_t code;
    } kCodes[] = {{"LSB", 0x00}, {"USB", 0x01}, {"CW", 0x02}, {"CWN", 0x82},
                  {"FM", 0x08},  {"FMN", 0x88}, {"PKT", 0x0C}};
    for (const auto &entry : kCodes) {
        if (mode == QLatin1String(entry.word))
            return entry.code;
    }
    return std::nullopt;
}

QByteArray modeCommand(std::uint8_t code, std::uint8_t opcode)
{
    // The mode code is the first parameter byte, followed by three zero bytes and then the opcode.
    return char(code) + QByteArray(3, '\0') + char(opcode);
}

QByteArray toneOnCommand(const QString &model)
{
    if (model == "FT-736R")
        return command(0x4A);
    // The two frames differ only in their last byte, which singleReceiver chooses.
    return QByteArray::fromHex(singleReceiver(model) ? "4A0000000A" : "4A0000002A");
}

QByteArray toneOffCommand(const QString &model)
{
    if (model == "FT-736R")
        return command(0x8A);
    return QByteArray::fromHex(singleReceiver(model) ? "8A0000000A" : "8A0000002A");
}

QByteArray toneFrequencyCommand(const QString &model, const Tone &tone)
{
    if (singleReceiver(model)) {
        // Single-receiver models take the tone in tenths: 88.5 Hz gives "0885", whose packed bytes
        // are written twice to fill the four parameter bytes.
        const QByteArray tenths = packDigitPairs(tone.tenthsDigits(), PairOrder::MostSignificantFirst);
        return tenths + tenths + char(0x0B);
    }
    if (model == "FT-736R")
        return char(tone.ft736Code) + QByteArray(3, '\0') + char(0xFA);
    return char(tone.yaesuCode) + QByteArray(3, '\0') + char(0x2B);
}

std::optional<Reading> readReply(const QByteArray &reply)
{
    // Any reply that is not exactly five bytes long gives nothing.
    if (reply.size() != kReplyLength)
        return std::nullopt;
    const QString digits = unpackDigitPairs(reply.left(4), PairOrder::MostSignificantFirst);
    if (!validDigits(digits))
        return std::nullopt;
    // The fifth byte is the mode code, which YaesuDriver::readDial compares with the last code it
    // sent.
    return Reading{textOf(digits), std::uint8_t(reply[4])};
}

std::optional<bool> transmittingFromReply(const QByteArray &reply)
{
    if (reply.isEmpty())
        return std::nullopt;
    // Only the top bit of the first byte counts. An empty reply gives no answer rather than
    // "receiving".
    return (std::uint8_t(reply[0]) & 0x80) == 0;
}

std::optional<ModePair> adoptedModes(int code, const QString &transponder)
{
    // Any transponder text other than "NOR" is treated as inverting, so LSB down gives USB up.
    const bool normal = transponder == "NOR";
    switch (code) {
    case 0: return ModePair{"LSB", normal ? "LSB" : "USB"};
    case 1: return ModePair{"USB", normal ? "USB" : "LSB"};
    case 2: return ModePair{"CW", "CW"};
    case 8: return ModePair{"FM", "FM"};
    // Code 130 is 0x82 (CWN) and 136 is 0x88 (FMN); a CWN downlink goes with a plain CW uplink.
    case 130: return ModePair{"CWN", "CW"};
    case 136: return ModePair{"FMN", "FMN"};
    default: return std::nullopt;
    }
}

} // namespace velkora::radio::yaesu
