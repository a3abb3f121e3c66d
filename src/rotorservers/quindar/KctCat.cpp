/*
 * Turns the tracker's CAT macros into byte strings for the configured radio family, each tagged
 * with the port it goes out on. macro() dispatches on the command's prefix to frequencies() or
 * modes(), which split the blank-separated RX and TX fields and build Yaesu, Icom or, for any
 * other family, text commands. A step with port 0 stands for a pause, so the caller does the
 * timing. Two pieces of state link calls: yaesuFrequency() keeps bytes that later yaesuMode()
 * commands reuse, and a CW Icom mode adds a byte to every later Icom mode command, so the order of
 * SF and SM macros changes what is sent.
 */
#include "rotorservers/quindar/KctCat.h"

#include "radio/BcdDigits.h"
#include "radio/NumberFormat.h"
#include "rotorservers/TargetCommand.h"

#include <cmath>

namespace velkora::rotorservers::quindar {

namespace {

// A default step has port 0, which QuindarServer::run() turns into one CAT delay.
const CatStep kPause{};

// Keeps the low eight bits of each value, so 0x80 and above become single bytes.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int v : values)
        result.append(char(v));
    return result;
}

// The frequency's digits in Hz: integerDigits before the point and 3 after, without the point.
QString digits(double kHz, int integerDigits)
{
    // Negative inputs are formatted as 0. Example: 145800.5 kHz with 7 integer digits gives
    // "0145800.500", which becomes "0145800500", the frequency in Hz.
    return radio::formatFixed(std::max(kHz, 0.0), integerDigits, 3).remove('.');
}

} // namespace

KctCat::KctCat(const KctSettings &settings, const IcomAddresses &icom, const TrackerOptions &options, QLocale locale)
    : m_settings(settings), m_icom(icom), m_options(options), m_locale(std::move(locale))
{
}

std::vector<CatStep> KctCat::start()
{
    // Families other than Yaesu get an empty list, which run() sends as nothing.
    if (m_settings.family != "Yaesu")
        return {};
    const char rx = m_settings.rxPort;
    return {{rx, bytes({0x80, 0x80, 0x80, 0x80, 0x80})}, kPause, {rx, bytes({0, 0, 0, 0, 0})}, kPause,
            {rx, bytes({0, 0, 0, 0, 0x0E})}};
}

std::vector<CatStep> KctCat::beforeClose()
{
    if (m_settings.family != "Yaesu")
        return {};
    return {{m_settings.rxPort, bytes({0x80, 0x80, 0x80, 0x80, 0x80})}};
}

std::vector<CatStep> KctCat::macro(const QString &command)
{
    const bool yaesu = m_settings.family == "Yaesu";
    const char rx = m_settings.rxPort;
    // For Yaesu this is start() without its first step, plus a trailing pause.
    if (command == "RaOpen")
        return yaesu ? std::vector<CatStep>{{rx, bytes({0, 0, 0, 0, 0})}, kPause, {rx, bytes({0, 0, 0, 0, 0x0E})},
                                            kPause}
                     : std::vector<CatStep>{};
    if (command == "RaClose")
        return beforeClose();
    // Exact names are tested first; any other text starting with SF or SM is parsed, and
    // everything else yields no steps.
    if (command.startsWith("SF"))
        return frequencies(command);
    if (command.startsWith("SM"))
        return modes(command);
    return {};
}

std::vector<CatStep> KctCat::frequencies(const QString &command)
{
    // The whole field up to the blank: the tracker's "0000000.000" has 11 characters.
    const QString fields = command.mid(2);
    // The raw texts are kept for rxText() and txText() before conversion, so the caller shows them
    // as received even when they parse to 0.
    m_rxText = fields.section(' ', 0, 0);
    m_txText = fields.section(' ', 1, 1);
    const double rx = localeTargetValue(m_rxText, m_locale);
    const double tx = localeTargetValue(m_txText, m_locale); // empty: 0, simplex
    const char rxPort = m_settings.rxPort;
    const char txPort = m_settings.txPort;
    if (m_settings.family == "Yaesu")
        return {{rxPort, yaesuFrequency(rx, m_options.yaesuRxOpcode)}, kPause,
                {rxPort, yaesuFrequency(tx, m_options.yaesuTxOpcode)}, kPause};
    if (m_settings.family == "Icom") {
        // A TX frequency below 1 kHz, including an empty field, counts as simplex. Duplex puts
        // each address's band command before its frequency, sends the TX frequency on the TX port,
        // and ends with the RX address's 'S' band command again.
        if (tx >= 1)
            return {kPause, {rxPort, icomBand(m_icom.rx, 'S')}, kPause, {rxPort, icomFrequency(rx, m_icom.rx)},
                    kPause, {rxPort, icomBand(m_icom.tx, 'M')}, kPause, {txPort, icomFrequency(tx, m_icom.tx)},
                    kPause, {rxPort, icomBand(m_icom.rx, 'S')}, kPause};
        // Simplex sends the frequency before the band command, the reverse of the duplex order.
        return {kPause, {rxPort, icomFrequency(rx, m_icom.rx)}, kPause, {rxPort, icomBand(m_icom.rx, 'S')}, kPause};
    }
    // 8 integer digits plus 3 decimals: 145800.5 kHz gives "FA00145800500;".
    const auto fa = [](double kHz) { return "FA" + digits(kHz, 8).toLatin1() + ";"; };
    // Duplex wraps both FA commands in DC1;, DC0; and DC1;. Every step goes to the RX port; txPort
    // is not used for this family.
    if (tx >= 1)
        return {{rxPort, "DC1;"}, kPause, {rxPort, fa(rx)}, kPause, {rxPort, "DC0;"}, kPause, {rxPort, fa(tx)},
                kPause, {rxPort, "DC1;"}};
    return {kPause, {rxPort, fa(rx)}};
}

std::vector<CatStep> KctCat::modes(const QString &command)
{
    const QString fields = command.mid(2);
    const QString rxMode = fields.section(' ', 0, 0);
    const QString txMode = fields.section(' ', 1, 1);
    const char rxPort = m_settings.rxPort;
    const char txPort = m_settings.txPort;
    if (m_settings.family == "Yaesu")
        return {{rxPort, yaesuMode(rxMode, 0x17)}, kPause, {rxPort, yaesuMode(txMode, 0x27)}, kPause};
    if (m_settings.family == "Icom") {
        std::vector<CatStep> steps{{rxPort, icomBand(m_icom.rx, 'S')}, kPause, {rxPort, icomMode(rxMode, m_icom.rx)},
                                   kPause};
        // The TX part is sent only when the macro names a TX mode.
        if (!txMode.isEmpty())
            steps.insert(steps.end(), {{rxPort, icomBand(m_icom.tx, 'M')}, {txPort, icomMode(txMode, m_icom.tx)},
                                       kPause, {rxPort, icomBand(m_icom.rx, 'S')}, kPause});
        return steps;
    }
    const auto md = [](const QString &mode) {
        // FM-prefixed modes give 4, USB 2, LSB 1 and CW 3. Anything else, including an empty TX
        // field, gives 7.
        const char digit = mode.startsWith("FM") ? '4' : mode == "USB" ? '2' : mode == "LSB" ? '1' : mode == "CW" ? '3' : '7';
        return QByteArray("MD") + digit + ";";
    };
    // Unlike Icom, the TX mode command is sent even when txMode is empty, and the sequence ends
    // with AI0;.
    return {kPause, {rxPort, "DC1;"}, kPause, {rxPort, md(rxMode)}, kPause, {rxPort, "DC0;"}, kPause,
            {rxPort, md(txMode)}, kPause, {rxPort, "DC1;"}, kPause, {rxPort, "AI0;"}};
}

QByteArray KctCat::yaesuFrequency(double kHz, int opcode)
{
    // d2 to d9 packed, most significant first: d1 and d10 are dropped.
    const QByteArray packed = radio::packDigitPairs(digits(kHz, 7).mid(1, 8), radio::PairOrder::MostSignificantFirst);
    // Bytes 2 to 4 of the packed frequency are kept for yaesuMode(). A mode command therefore
    // repeats the last SF's digits, or the member's initial bytes if no SF has come yet.
    m_yaesuFiller = packed.mid(1, 3);
    return packed + char(opcode);
}

QByteArray KctCat::yaesuMode(const QString &mode, int opcode) const
{
    // Modes that match no name, including an empty TX field, take the last code.
    const int code = mode == "LSB" ? 0x00 : mode == "USB" ? 0x01 : mode == "CW" ? 0x02 : mode == "CWN" ? 0x82
                     : mode == "FMN" ? 0x88 : 0x08;
    return char(code) + m_yaesuFiller + char(opcode);
}

QByteArray KctCat::icomFrequency(double kHz, int address) const
{
    // Packs all 10 digits into 5 bytes, least significant pair first: "0145800500" goes out as 00
    // 05 80 45 01.
    return bytes({0xFE, 0xFE, address, 0xE0, 0x05}) +
           radio::packDigitPairs(digits(kHz, 7), radio::PairOrder::LeastSignificantFirst) + char(0xFD);
}

QByteArray KctCat::icomBand(int address, char band) const
{
    // 'S' selects the first byte value; any other character selects the second.
    return bytes({0xFE, 0xFE, address, 0xE0, 0x07, band == 'S' ? 0xD1 : 0xD0, 0xFD});
}

QByteArray KctCat::icomMode(const QString &mode, int address)
{
    // CW sends a fixed command and sets m_icomFilter, which nothing here clears for the rest of
    // the object's life.
    if (mode.startsWith("CW")) {
        m_icomFilter = true;
        return bytes({0xFE, 0xFE, address, 0xE0, 0x06, 0x03, 0x01, 0xFD});
    }
    // FM-prefixed modes give 0x05 and USB 0x01. LSB, an empty text and any other mode give 0x00.
    const int code = mode.startsWith("FM") ? 0x05 : mode == "USB" ? 0x01 : 0x00;
    QByteArray command = bytes({0xFE, 0xFE, address, 0xE0, 0x06, code});
    if (m_icomFilter)
        command.append(char(0x01));
    return command + char(0xFD);
}

} // namespace velkora::rotorservers::quindar
