/*
 * Builds and reads the Kenwood CAT texts that KenwoodDriver writes: the strings that pick the
 * receive or transmit band for each model and trace, eleven-digit frequency commands, mode, filter
 * and tone-number commands, and the parse of an "FA" read-back. The functions keep no state. Every
 * frequency passes through formatFixed(kHz, 8, 3), so a frequency that carries is always eight
 * digits, a point and three digits before the point is dropped.
 */
#include "radio/KenwoodCommands.h"

#include "radio/NumberFormat.h"

namespace velkora::radio::kenwood {

namespace {

// Digits in a frequency field: eight kHz digits before the point and three Hz digits after it.
constexpr int kDigits = 11;

// Puts the point back before the last three digits, e.g. "00145950000" gives "00145950.000"; it
// expects exactly kDigits digits.
QString withPoint(const QString &digits) { return digits.left(kDigits - 3) + "." + digits.right(3); }

} // namespace

// The TS-790 switches bands with "DC"; other models that are not a TS-2000 get empty strings,
// which selectSide skips. A TS-2000 gets "SA", the satellite-mode flag, the memory digit and a
// tail set by the trace: satellite mode on, memory '1' and Normal trace give "SA1110100;" and
// "SA1111100;".
SideStrings sideStrings(const KenwoodParameters &params, bool satelliteMode, Trace trace)
{
    if (params.model == "TS-790")
        return {"DC1;", "DC0;"};
    if (params.model != "TS-2000")
        return {};
    const char *rxTail = trace == Trace::NotInUse ? "10000;" : trace == Trace::Normal ? "10100;" : "10110;";
    const char *txTail = trace == Trace::NotInUse ? "11000;" : trace == Trace::Normal ? "11100;" : "11110;";
    const QByteArray head = QByteArray("SA") + (satelliteMode ? '1' : '0') + params.satelliteMemory;
    return {head + rxTail, head + txTail};
}

Trace startupTrace(const KenwoodParameters &params) { return params.trace ? Trace::Inverting : Trace::NotInUse; }

// Any other transponder than "REV" gives Normal.
Trace primedTrace(const KenwoodParameters &params, bool passbandTuning, const QString &transponder)
{
    if (params.model != "TS-2000" || !passbandTuning || !params.trace)
        return Trace::NotInUse;
    return transponder == "REV" ? Trace::Inverting : Trace::Normal;
}

// Negative values are refused, and so is any value whose rounded text is longer than twelve
// characters: 99999999.9996 rounds to "100000000.000" and fails.
bool carries(double kHz) { return kHz >= 0 && formatFixed(kHz, 8, 3).size() == kDigits + 1; }

QString frequencyDigits(double kHz, bool tenHzSteps)
{
    QString digits = formatFixed(kHz, 8, 3).remove('.');
    // In 10-Hz steps the Hz digit is cut, not rounded: 145950.005 gives "00145950005" and then
    // "00145950000".
    if (tenHzSteps)
        digits[kDigits - 1] = '0';
    return digits;
}

QByteArray frequencyCommand(Vfo vfo, double kHz, bool tenHzSteps)
{
    // E.g. VFO A at 145950 kHz gives "FA00145950000;".
    return (vfo == Vfo::A ? "FA" : "FB") + frequencyDigits(kHz, tenHzSteps).toLatin1() + ";";
}

QString frequencyText(double kHz, bool tenHzSteps) { return withPoint(frequencyDigits(kHz, tenHzSteps)); }

// FM and FMN share digit '4'; FMN differs only by its filter command.
char modeDigit(const QString &mode, char last)
{
    if (mode == "FM" || mode == "FMN")
        return '4';
    if (mode == "USB")
        return '2';
    if (mode == "LSB")
        return '1';
    if (mode == "CW")
        return '3';
    if (mode == "CWN")
        return '7';
    return last;
}

QByteArray modeCommand(char digit) { return QByteArray("MD") + digit + ";"; }

std::optional<QByteArray> filterCommand(const QString &mode)
{
    if (mode == "FMN")
        return QByteArray("FW0000;");
    if (mode == "FM")
        return QByteArray("FW0001;");
    return std::nullopt;
}

// rightJustified pads but never cuts, so tone number 8 gives "TN08;" and a number of 100 or more
// keeps all its digits.
QByteArray toneNumberCommand(int number)
{
    return "TN" + QByteArray::number(number).rightJustified(2, '0') + ";";
}

// Only the first "FA" counts. The eleven bytes after it must all be ASCII digits, and a byte after
// them, if any, must be ';'. "FA00145950000;" gives "00145950.000", and a reply that ends right
// after the eleventh digit is accepted too.
std::optional<QString> frequencyFromReply(const QByteArray &reply)
{
    const int at = reply.indexOf("FA");
    if (at < 0)
        return std::nullopt;
    const QByteArray rest = reply.mid(at + 2);
    if (rest.size() < kDigits)
        return std::nullopt;
    for (int i = 0; i < kDigits; ++i) {
        if (rest[i] < '0' || rest[i] > '9')
            return std::nullopt;
    }
    if (rest.size() > kDigits && rest[kDigits] != ';')
        return std::nullopt;
    return withPoint(QString::fromLatin1(rest.left(kDigits)));
}

} // namespace velkora::radio::kenwood
