/*
 * Builds CI-V frames and picks values out of the raw reply bytes. A sent frame names the radio's
 * address first and the controller second. A reply is found by the reversed header FE FE 00
 * <address>, so the echo of a sent command never matches it. Frequencies travel as packed digit
 * pairs, and modes as codes with an optional filter byte.
 */
#include "radio/IcomCommands.h"

#include "radio/BcdDigits.h"
#include "radio/NumberFormat.h"

namespace velkora::radio::icom {

namespace {

constexpr char kPreamble = char(0xFE);
constexpr char kEnd = char(0xFD);
constexpr int kFrequencyReplyHex = 33;
constexpr int kModeReplyHex = 28;

constexpr int kAccepted = 0xFB;
constexpr int kRefused = 0xFA;

// The count bytes after the header FE FE 00 <address> <command> in a reply of
// at least minimumHex hex digits. The header is looked for byte by byte: in the
// hex text a match could start in the middle of a byte.
std::optional<QByteArray> payload(const QByteArray &reply, std::uint8_t address, const QByteArray &command, int count,
                                  int minimumHex = 0)
{
    const QByteArray header = QByteArray{"\xFE\xFE", 2} + char(kController) + char(address) + command;
    const qsizetype at = reply.indexOf(header);
    // minimumHex counts hex digits, two per byte: kFrequencyReplyHex 33 needs at least 17 bytes,
    // and kModeReplyHex 28 needs at least 14. The count bytes must also fit after the first header
    // found.
    if (reply.size() * 2 < minimumHex || at < 0 || reply.size() < at + header.size() + count)
        return std::nullopt;
    return reply.mid(at + header.size(), count);
}

} // namespace

QByteArray frame(std::uint8_t address, const QByteArray &command)
{
    QByteArray bytes;
    bytes += kPreamble;
    bytes += kPreamble;
    bytes += char(address);
    bytes += char(kController);
    bytes += command;
    bytes += kEnd;
    return bytes;
}

QByteArray frequencyBytes(double kHz)
{
    // right(10) keeps the ten lowest digits; any higher digit is dropped.
    const QString digits = frequencyText(kHz).remove('.').right(10); // 10 digits reach 9.99 GHz
    return packDigitPairs(digits, PairOrder::LeastSignificantFirst);
}

std::optional<QByteArray> modeBytes(const QString &mode, bool satelliteRadio)
{
    auto withFilter = [satelliteRadio](char code, char filter) {
        QByteArray bytes(1, code);
        if (satelliteRadio)
            bytes += filter;
        return bytes;
    };
    // LSB and USB are a single byte on every radio. On satellite radios CW and FM add filter byte
    // 0x01, and CWN and FMN add 0x02. FMD has a code only on satellite radios, where it is sent as
    // FM.
    if (mode == "LSB")
        return QByteArray(1, 0x00);
    if (mode == "USB")
        return QByteArray(1, 0x01);
    if (mode == "CW")
        return withFilter(0x03, 0x01);
    if (mode == "CWN")
        return withFilter(0x03, 0x02);
    if (mode == "FM")
        return withFilter(0x05, 0x01);
    if (mode == "FMN")
        return withFilter(0x05, 0x02);
    if (mode == "FMD" && satelliteRadio)
        return withFilter(0x05, 0x01);
    return std::nullopt;
}

// For example, the bytes FE FE 00 become "FEFE00".
QString hexText(const QByteArray &bytes) { return QString::fromLatin1(bytes.toHex().toUpper()); }

std::optional<QString> frequencyFromReply(const QByteArray &reply, std::uint8_t address)
{
    const auto digits = payload(reply, address, QByteArray(1, 0x03), 5, kFrequencyReplyHex);
    if (!digits)
        return std::nullopt;
    const QString ordered = unpackDigitPairs(*digits, PairOrder::LeastSignificantFirst);
    // A nibble above 9 unpacks to a non-digit, which rejects the reply.
    for (const QChar c : ordered) {
        if (!c.isDigit())
            return std::nullopt;
    }
    // The ten digits split into seven and three, so "0145950000" becomes "0145950.000".
    return ordered.left(7) + "." + ordered.mid(7);
}

Acknowledgement acknowledgement(const QByteArray &reply, std::uint8_t address)
{
    const auto answer = [address](int code) {
        return QByteArray{"\xFE\xFE", 2} + char(kController) + char(address) + char(code) + kEnd;
    };
    // Each answer is looked for as a whole frame. When both FB and FA appear, the reply counts as
    // accepted.
    if (reply.contains(answer(kAccepted)))
        return Acknowledgement::Accepted;
    if (reply.contains(answer(kRefused)))
        return Acknowledgement::Refused;
    return Acknowledgement::Missing;
}

std::optional<QByteArray> valueFromReply(const QByteArray &reply, std::uint8_t address, const QByteArray &command,
                                         int count)
{
    return payload(reply, address, command, count);
}

std::optional<int> modeFromReply(const QByteArray &reply, std::uint8_t address)
{
    const auto code = payload(reply, address, QByteArray(1, 0x04), 1, kModeReplyHex);
    // Read through quint8, so a code byte above 0x7F is not read as negative.
    return code ? std::optional<int>(quint8(code->at(0))) : std::nullopt;
}

std::optional<ModePair> adoptedModes(int code, const QString &transponder)
{
    const bool normal = transponder == "NOR";
    switch (code) {
    // On a transponder other than "NOR" the uplink takes the other sideband, so an LSB downlink
    // gets a USB uplink. CW and FM stay the same on both sides.
    case 0x00: return ModePair{"LSB", normal ? "LSB" : "USB"};
    case 0x01: return ModePair{"USB", normal ? "USB" : "LSB"};
    case 0x03: return ModePair{"CW", "CW"};
    case 0x05: return ModePair{"FM", "FM"};
    default: return std::nullopt;
    }
}

} // namespace velkora::radio::icom
