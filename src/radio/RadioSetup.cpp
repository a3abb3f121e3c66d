/*
 * Backs the Radio Setup dialog: static tables give each brand's parameter kinds and values, and
 * `choose` and `chooseRadio2` write a picked value into radio 1's or radio 2's configuration
 * through one shared helper. Edit fields are checked before a number replaces the stored one. The
 * constructor copies the configuration and the session's settings, the dialog changes only those
 * copies, and `store` writes them to the data folder. Radio 2's controls are kept as a copy and
 * pushed to the tracker's live state by `showControls` after each change that affects them, when a
 * live pointer was given.
 */
#include "radio/RadioSetup.h"

#include "platform/hamlib/HamlibConnection.h"

#include <algorithm>
#include <climits>

namespace velkora::radio {

namespace {

// `QString::toInt` without an ok flag yields 0 for text that is not a number, so such a baud text
// sets a rate of 0.
int baudOf(const QString &text) { return text.toInt(); }

// Highest port number accepted by both radio 1's port field and radio 2's port field.
constexpr int kMaxPort = 99;

// An edit field's whole number 0..most, ending in a digit; empty counts as "0".
std::optional<int> fieldNumber(const QString &text, int most)
{
    // The text is trimmed, so " 12 " reads as 12; a field left empty or holding only spaces sets
    // the value to 0.
    const QString value = text.trimmed().isEmpty() ? "0" : text.trimmed();
    bool ok = false;
    const int number = value.toInt(&ok);
    // Rejects text that is not a number, negative numbers and numbers above `most`. For example,
    // "120" with `most` 99 fails, while "7" passes.
    if (!ok || !value.back().isDigit() || number < 0 || number > most)
        return std::nullopt;
    return number;
}

// Kenwood's kind list names the model "Modell" and the other brands name it "Model"; both
// spellings count as the model.
bool isModel(const QString &kind) { return kind == "Model" || kind == "Modell"; }

// A chosen value of a parameter list into the configuration of config.brand.
void chooseParameter(RadioConfig &config, const QString &kind, const QString &value)
{
    // Only the brand already set in `config` decides which sub-configuration takes the value. A
    // kind that no branch matches changes nothing.
    const bool model = isModel(kind);
    switch (config.brand) {
    case Brand::Yaesu:
        // The model is stored before `applyYaesuModelDefaults` is called, so that call receives
        // the struct holding the new model. For Yaesu, any kind other than the model is taken as
        // the baud rate.
        if (model) {
            config.yaesu.model = value;
            applyYaesuModelDefaults(config.yaesu);
        } else {
            config.yaesu.baudRate = baudOf(value);
        }
        break;
    case Brand::Kenwood:
        // A Kenwood model is stored without applying any defaults. "S-Store" keeps only the
        // value's first character as a Latin-1 byte, so "1" gives '1', and an empty value is
        // ignored. Trace is on only for exactly "TraceOn".
        if (model)
            config.kenwood.model = value;
        else if (kind == "Baudrate")
            config.kenwood.baudRate = baudOf(value);
        else if (kind == "S-Store" && !value.isEmpty())
            config.kenwood.satelliteMemory = value.at(0).toLatin1();
        else if (kind == "Trace")
            config.kenwood.trace = value == "TraceOn";
        break;
    case Brand::Icom:
        // "Addresses" and any other Icom kind besides model and baud rate are ignored here;
        // address pairs are changed through `setAddress`.
        if (model) {
            config.icom.model = value;
            applyIcomModelDefaults(config.icom);
        } else if (kind == "Baudrate") {
            config.icom.baudRate = baudOf(value);
        }
        break;
    case Brand::Hamlib:
    case Brand::None: break;
    }
}

} // namespace

// Radio 1's port and CAT delay come from the session's station settings. Satellite mode and the
// stored CAT-through-server switch come from its switches. Radio 2 is read from the data folder,
// and a second instance cannot edit it.
RadioSetup::RadioSetup(const RadioConfig &config, const tracker::TrackerSession &session, Radio2Controls *controls)
    : config(config), portNumber(session.station.radio1Port), catDelayMs(session.station.catDelayMs),
      satelliteMode(session.switches.radioSatelliteMode), catServer(session.switches.catThroughServer.stored),
      radio2(SecondRadio::stored(session.folders.dataFolder)), radio2Editable(!session.secondInstance),
      m_liveControls(controls), m_dtrTogglesAntennas(session.switches.dtrTogglesAntennas)
{
    // The dialog starts from the tracker's live controls, and the DTR box's tick overrides the
    // configuration's radio-2 DTR level so that both agree.
    if (controls) {
        this->controls = *controls;
        this->config.dtrHighRadio2 = controls->dtrBoxTicked;
    } else {
        // Without live controls, the controls are derived from whether radio 2 is configured,
        // whether DTR toggles the antennas, and the stored radio-2 DTR level.
        this->controls = {radio2.configured() && !m_dtrTogglesAntennas, config.dtrHighRadio2, radio2.configured()};
    }
    // A second instance treats radio 2 as None whatever its file says, so `twoIcoms` is false
    // there.
    if (!radio2Editable)
        radio2.brand = Brand::None;
}

// Hamlib and None have no parameter lists and get an empty list.
QStringList RadioSetup::kinds(Brand brand)
{
    switch (brand) {
    case Brand::Yaesu: return {"Model", "Baudrate"};
    case Brand::Kenwood: return {"Modell", "Baudrate", "S-Store", "Trace"};
    case Brand::Icom: return {"Model", "Baudrate", "Addresses"};
    case Brand::Hamlib: // host and port in a field of their own
    case Brand::None: break;
    }
    return {};
}

// The Kenwood-only kinds are checked before the model flag, so any other Kenwood kind falls
// through to the baud rates. Icom's "Addresses" list is empty because its rows come from
// `addressRows`.
QStringList RadioSetup::values(Brand brand, const QString &kind)
{
    const bool model = kind == "Model" || kind == "Modell";
    switch (brand) {
    case Brand::Yaesu:
        return model ? QStringList{"FT-736R", "FT-847", "FT-817", "FT-857", "FT-897"}
                     : QStringList{"4800", "9600", "38400", "57600"};
    case Brand::Kenwood:
        if (kind == "S-Store")
            return {"0", "1", "2"};
        if (kind == "Trace")
            return {"TraceOn", "TraceOff"};
        return model ? QStringList{"TS-790", "TS-2000", "Others"}
                     : QStringList{"4800", "9600", "19200", "38400", "57600"};
    case Brand::Icom:
        if (kind == "Addresses")
            return {};
        return model ? QStringList{"IC-910H", "IC-820H", "IC-821H", "IC-9100", "IC-9700", "IC-706MKIIG", "IC-7000",
                                   "Others"}
                     : QStringList{"1200", "4800", "9600", "19200", "57600"};
    case Brand::Hamlib:
    case Brand::None: break;
    }
    return {};
}

void RadioSetup::choose(const QString &kind, const QString &value) { chooseParameter(config, kind, value); }

QStringList RadioSetup::addressRows() const
{
    QStringList rows;
    // One row per address pair, receive address first, each shown through `hexByteText`.
    for (const IcomAddressPair &p : config.icom.addressPairs)
        rows << " " + hexByteText(p.rx) + "    " + hexByteText(p.tx);
    return rows;
}

void RadioSetup::setAddress(int row, std::optional<int> rx, std::optional<int> tx)
{
    // A row outside the pair list is ignored. A side given as nullopt keeps its old byte, and
    // values are clamped to a byte, so 300 becomes 255 and -5 becomes 0.
    if (row < 0 || row >= int(config.icom.addressPairs.size()))
        return;
    IcomAddressPair &pair = config.icom.addressPairs[row];
    if (rx)
        pair.rx = std::uint8_t(std::clamp(*rx, 0, 255));
    if (tx)
        pair.tx = std::uint8_t(std::clamp(*tx, 0, 255));
}

bool RadioSetup::setHamlibAddress(const QString &text)
{
    // Text that `parseAddress` rejects leaves the configuration unchanged. Accepted text is stored
    // trimmed.
    if (!platform::hamlib::parseAddress(text))
        return false;
    config.hamlib.address = text.trimmed();
    return true;
}

bool RadioSetup::edit(SetupField field, const QString &text)
{
    // Only the port is limited to 99; the delay may be any non-negative int. So "150" is refused
    // for the port but taken as a 150 ms delay.
    const std::optional<int> number = fieldNumber(text, field == SetupField::Port ? kMaxPort : INT_MAX);
    if (!number)
        return false;
    (field == SetupField::Port ? portNumber : catDelayMs) = *number;
    return true;
}

QStringList RadioSetup::helpText(SetupField field)
{
    if (field == SetupField::Port)
        return {"  Port number of CAT interface:", "  ", "  With this function you can determine a COM",
                "  port (1 - 99) for frequency and mode control", "  of the radio.",
                "  At installation the port number is set to 0. With", "  this setting the program will run, even if no",
                "  device is connected. This setting therefore", "  must be changed only after a radio or an ",
                "  interface has been connected to the port ", "  (most radios require an interface for level",
                "  conversion).", "    "};
    return {"  CAT delay:", "  ", "  With the Yaesu and Kenwood transceivers the ",
            "  delay may be 0. The Icom IC-820/821  require ", "  a delay of about 70 - 90, however. In a test",
            "  the IC-275/475 required a delay of 140 for proper", "  operation in ssb mode (they were run with",
            "  with 1200 Baud, one for uplink, one for downlink).", "  Set the delay as low as possible, consistent with",
            "  reliable operation.", "    "};
}

QStringList RadioSetup::radio2Kinds(Brand brand)
{
    // Radio 2 has no address list, because `setRadio2Address` sets its single Icom address
    // directly.
    QStringList list = kinds(brand);
    list.removeAll("Addresses");
    return list;
}

void RadioSetup::chooseRadio2Brand(Brand brand)
{
    // Ignored in a second instance, so radio 2 stays None there.
    if (!radio2Editable)
        return;
    radio2.brand = brand;
    // Choosing None also resets the port to 0, and the new enable states reach the live controls
    // through `showControls`.
    if (brand == Brand::None)
        radio2.portNumber = 0;
    controls.dtrPinChoiceEnabled = brand != Brand::None;
    controls.dtrBoxEnabled = brand != Brand::None && !m_dtrTogglesAntennas;
    showControls();
}

void RadioSetup::chooseRadio2(const QString &kind, const QString &value)
{
    // The brand is copied into `radio2.radio` first so that `chooseParameter` dispatches on the
    // chosen brand. The Yaesu opcode assignment comes afterwards and overrides whatever the model
    // defaults set.
    radio2.radio.brand = radio2.brand;
    chooseParameter(radio2.radio, kind, value);
    // Radio 2 takes every frequency with the one opcode, whatever the model.
    if (radio2.brand == Brand::Yaesu)
        radio2.radio.yaesu.receiveOpcode = radio2.radio.yaesu.transmitOpcode = 0x01;
}

bool RadioSetup::editRadio2Port(const QString &text)
{
    const std::optional<int> number = fieldNumber(text, kMaxPort);
    // The number is checked first; with brand None even a valid number is refused and the port
    // stays unchanged.
    if (!number || radio2.brand == Brand::None)
        return false;
    radio2.portNumber = *number;
    return true;
}

void RadioSetup::setRadio2Address(int address)
{
    // The address is clamped to 0..255 and replaces all pairs with one pair that uses it for both
    // receive and transmit.
    const auto a = std::uint8_t(std::clamp(address, 0, 255));
    radio2.radio.icom.addressPairs = {IcomAddressPair{a, a}};
}

void RadioSetup::setRadio2Dtr(bool high)
{
    // Keeps radio 1's configured radio-2 DTR level and the box's tick identical before showing
    // them.
    config.dtrHighRadio2 = controls.dtrBoxTicked = high;
    showControls();
}

void RadioSetup::showControls()
{
    // Without a live pointer the changes stay in `controls` only.
    if (m_liveControls)
        *m_liveControls = controls;
}

void RadioSetup::store(const tracker::TrackerSession &session) const
{
    // Copies of the session's switches and station settings take the dialog's values and are
    // written. The session itself is not changed, so the values in force stay until the next
    // start.
    tracker::StartSwitches switches = session.switches;
    switches.radioSatelliteMode = satelliteMode;
    switches.catThroughServer.stored = catServer;
    switches.write(session.folders.dataFolder);
    tracker::StationSettings station = session.station;
    station.radio1Port = portNumber;
    station.catDelayMs = catDelayMs;
    station.write(session.folders.dataFolder);
    config.write(session.folders.dataFolder);
    // A second instance never writes radio 2's files.
    if (radio2Editable)
        radio2.write(session.folders.dataFolder);
}

} // namespace velkora::radio
