/*
 * Reads and writes the radio settings files through SettingsReader and SettingsWriter: one file
 * for the brand, one for the RTS and DTR levels of both radios, and one or two parameter files for
 * each brand. Each read method parses one file in a fixed line order and throws SettingsError when
 * a line is malformed, while write saves the brand and line files and then only the current
 * brand's parameter files, in the order the readers expect. The link's baud rate and stop bits
 * come from the configuration, and two helper functions set opcodes, addresses and band codes to
 * the defaults of a chosen model.
 */
#include "radio/RadioConfig.h"

#include "platform/SettingsFile.h"
#include "platform/hamlib/HamlibConnection.h"


namespace velkora::radio {

namespace {

// Address lines after the fourth are ignored.
constexpr int kMaxAddressPairs = 4;

// Needs "$" and two hex digits, e.g. "$1E" gives 0x1E.
std::uint8_t hexLine(platform::SettingsReader &reader, const QString &path)
{
    std::uint8_t value = 0;
    if (!parseHexByte(reader.text().trimmed(), value))
        throw platform::SettingsError(path, "expected $ and two hex digits");
    return value;
}

// The baud rates the radios take; anything else in a parameter file is a fault of the file.
int baudLine(platform::SettingsReader &reader, const QString &path)
{
    const int rate = reader.integer();
    for (const int known : {1200, 4800, 9600, 19200, 38400, 57600}) {
        if (rate == known)
            return rate;
    }
    throw platform::SettingsError(path, QString("%1 is not a baud rate of the radio link").arg(rate));
}

// These two models always get 4800 baud and two stop bits, whatever their parameter file holds.
bool slowLink(const RadioConfig &c)
{
    return (c.brand == Brand::Kenwood && c.kenwood.model == "TS-790") ||
           (c.brand == Brand::Yaesu && c.yaesu.model == "FT-736R");
}

} // namespace

QString brandName(Brand brand)
{
    switch (brand) {
    case Brand::Yaesu: return "Yaesu";
    case Brand::Icom: return "Icom";
    case Brand::Kenwood: return "Kenwood";
    case Brand::Hamlib: return "Hamlib";
    case Brand::None: break;
    }
    return "None";
}

bool parseHexByte(const QString &text, std::uint8_t &value)
{
    // Exactly three characters starting with "$"; on failure value is left as it was.
    if (text.size() != 3 || text[0] != '$')
        return false;
    bool ok = false;
    // Two hex digits are at most 0xFF, so the cast to a byte keeps the value.
    const uint v = text.mid(1).toUInt(&ok, 16);
    if (ok)
        value = std::uint8_t(v);
    return ok;
}

QString hexByteText(std::uint8_t value)
{
    // Inverse of parseHexByte: 0x1E gives "$1E", 0x05 gives "$05".
    return "$" + QString::number(value, 16).toUpper().rightJustified(2, '0');
}

void RadioConfig::readBrand(const QString &path)
{
    platform::SettingsReader reader(path);
    const QString text = reader.text().trimmed();
    // Text that names no brand gives None instead of an error.
    brand = Brand::None;
    for (const Brand b : {Brand::Yaesu, Brand::Icom, Brand::Kenwood, Brand::Hamlib}) {
        if (text == brandName(b))
            brand = b;
    }
}

void RadioConfig::readLines(const QString &path)
{
    platform::SettingsReader reader(path);
    // Four one-character lines in this order; only '+' means high.
    rtsHigh = reader.flag() == '+';
    rtsHighRadio2 = reader.flag() == '+';
    dtrHigh = reader.flag() == '+';
    dtrHighRadio2 = reader.flag() == '+';
}

void RadioConfig::readYaesu(const QString &path)
{
    platform::SettingsReader reader(path);
    // Order: receive opcode, transmit opcode, baud rate, model; write uses the same order.
    yaesu.receiveOpcode = hexLine(reader, path);
    yaesu.transmitOpcode = hexLine(reader, path);
    yaesu.baudRate = baudLine(reader, path);
    yaesu.model = reader.text().trimmed();
}

void RadioConfig::readIcom(const QString &path)
{
    platform::SettingsReader reader(path);
    // The baud rate is taken as any integer here, without the baudLine check.
    icom.baudRate = reader.integer();
    icom.addressPairs.clear();
    for (const QString &line : reader.list()) {
        if (int(icom.addressPairs.size()) == kMaxAddressPairs)
            break;
        IcomAddressPair pair;
        // Each line is "$RX,$TX": the first three characters and the three after the fourth; the
        // separator itself is not checked.
        if (!parseHexByte(line.mid(0, 3), pair.rx) || !parseHexByte(line.mid(4, 3), pair.tx))
            throw platform::SettingsError(path, "expected an address pair $RX,$TX");
        icom.addressPairs.push_back(pair);
    }
    // At least one pair is required, which applyIcomModelDefaults relies on when it uses front().
    if (icom.addressPairs.empty())
        throw platform::SettingsError(path, "no address pair");
}

void RadioConfig::readIcomName(const QString &path)
{
    platform::SettingsReader reader(path);
    icom.model = reader.text().trimmed();
    icom.subCode = hexLine(reader, path);
    icom.mainCode = hexLine(reader, path);
    // Single-receiver models always get sub 0x01 and main 0x00, whatever the file holds.
    if (icom.singleReceiver()) {
        icom.subCode = 0x01;
        icom.mainCode = 0x00;
    }
}

void RadioConfig::readKenwood(const QString &path)
{
    platform::SettingsReader reader(path);
    kenwood.model = reader.text().trimmed();
    kenwood.baudRate = baudLine(reader, path);
    kenwood.satelliteMemory = reader.flag();
    // The memory digit is the character '0', '1' or '2', and sideStrings puts it in the TS-2000
    // "SA" strings.
    if (kenwood.satelliteMemory < '0' || kenwood.satelliteMemory > '2')
        throw platform::SettingsError(path, "the satellite memory is 0, 1 or 2");
    // Only the exact text "TraceOn" turns the trace on.
    kenwood.trace = reader.text().trimmed() == "TraceOn";
}

void RadioConfig::readHamlib(const QString &path)
{
    platform::SettingsReader reader(path);
    const QString address = reader.text().trimmed();
    // The address is checked before it is stored, so a rejected file leaves hamlib.address
    // unchanged.
    if (!platform::hamlib::parseAddress(address))
        throw platform::SettingsError(path, "expected HOST:PORT of the Hamlib daemon");
    hamlib.address = address;
}

void RadioConfig::readRadio2(const QString &path)
{
    platform::SettingsReader reader(path);
    // Any first line other than "None" counts as a second radio; the second line is skipped.
    hasRadio2 = reader.text().trimmed() != "None";
    reader.skip();
    autoRxTxChange = reader.flag() == '+';
}

void RadioConfig::write(const QString &dataFolder) const
{
    platform::SettingsWriter(dataFolder + kTrxFile).text(brandName(brand)).commit();
    platform::SettingsWriter(dataFolder + kRtsFile)
        .flag(rtsHigh).flag(rtsHighRadio2).flag(dtrHigh).flag(dtrHighRadio2).commit();
    switch (brand) {
    case Brand::Yaesu:
        writeYaesu(dataFolder + YaesuParameters::kFileName);
        break;
    case Brand::Icom: {
        // The Icom parameters take two files: the baud rate and one "$RX,$TX" line for each pair,
        // then model, sub code and main code, which is the order readIcom and readIcomName read.
        platform::SettingsWriter pars(dataFolder + IcomParameters::kFileName);
        pars.integer(icom.baudRate);
        for (const IcomAddressPair &p : icom.addressPairs)
            pars.text(hexByteText(p.rx) + "," + hexByteText(p.tx));
        pars.commit();
        platform::SettingsWriter(dataFolder + IcomParameters::kNameFileName)
            .text(icom.model).text(hexByteText(icom.subCode)).text(hexByteText(icom.mainCode)).commit();
        break;
    }
    case Brand::Kenwood:
        writeKenwood(dataFolder + KenwoodParameters::kFileName);
        break;
    case Brand::Hamlib:
        platform::SettingsWriter(dataFolder + HamlibRigParameters::kFileName).text(hamlib.address).commit();
        break;
    // Hamlib writes only its address; None writes no parameter file.
    case Brand::None: break;
    }
}

void RadioConfig::writeYaesu(const QString &path) const
{
    platform::SettingsWriter(path)
        .text(hexByteText(std::uint8_t(yaesu.receiveOpcode)))
        .text(hexByteText(std::uint8_t(yaesu.transmitOpcode)))
        .integer(yaesu.baudRate)
        .text(yaesu.model)
        .commit();
}

void RadioConfig::writeKenwood(const QString &path) const
{
    platform::SettingsWriter(path)
        .text(kenwood.model)
        .integer(kenwood.baudRate)
        .flag(kenwood.satelliteMemory)
        .text(kenwood.trace ? "TraceOn" : "TraceOff")
        .commit();
}

int RadioConfig::baudRate() const
{
    // The two slow models override the stored rate; Hamlib and None fall back to 4800.
    if (slowLink(*this))
        return 4800;
    switch (brand) {
    case Brand::Yaesu: return yaesu.baudRate;
    case Brand::Icom: return icom.baudRate;
    case Brand::Kenwood: return kenwood.baudRate;
    case Brand::Hamlib:
    case Brand::None: break;
    }
    return 4800;
}

int RadioConfig::stopBits() const { return slowLink(*this) ? 2 : 1; }

bool RadioConfig::yaesuSingleReceiver() const
{
    return yaesu.model == "FT-817" || yaesu.model == "FT-857" || yaesu.model == "FT-897";
}

// Hamlib and None always offer turning satellite mode off.
bool RadioConfig::satelliteModeOffOffered() const
{
    switch (brand) {
    case Brand::Icom: return icom.satelliteRadio();
    case Brand::Kenwood: return kenwood.model == "TS-2000";
    case Brand::Yaesu: return yaesu.model != "FT-736R";
    default: return true;
    }
}

void applyYaesuModelDefaults(YaesuParameters &yaesu)
{
    // The FT-736R and FT-847 have their own opcodes; every other Yaesu model gets 0x01 for both.
    if (yaesu.model == "FT-736R") {
        yaesu.receiveOpcode = 0x1E;
        yaesu.transmitOpcode = 0x2E;
    } else if (yaesu.model == "FT-847") {
        yaesu.receiveOpcode = 0x11;
        yaesu.transmitOpcode = 0x21;
    } else {
        yaesu.receiveOpcode = yaesu.transmitOpcode = 0x01;
    }
}

void applyIcomModelDefaults(IcomParameters &icom)
{
    // The IC-9700 answers at its own default address A2h.
    if (icom.model == "IC-9700")
        icom.addressPairs.front() = {0xA2, 0xA2};
    if (icom.satelliteRadio()) {
        icom.subCode = 0xD1;
        icom.mainCode = 0xD0;
    } else if (icom.model == "IC-821H" || icom.model == "IC-820H") {
        icom.subCode = 0xD0;
        icom.mainCode = 0xD1;
    } else {
        // The same pair readIcomName forces on single-receiver models.
        icom.subCode = 0x01;
        icom.mainCode = 0x00;
    }
}

} // namespace velkora::radio
