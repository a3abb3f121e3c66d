/*
 * Runs CI-V sequences for ICOM radios over a CatLink. Each command is written as a frame. Where a
 * reply matters, input is cleared first, the radio is given time with waitForInput or delay, and
 * the bytes read go to the icom parsers. Transmit-side commands are wrapped in selecting the
 * transmit side and then the receive side again. m_rx and m_tx follow the address pair and the
 * band, and the last mode sent is kept so readDial can notice a changed mode. IcomUplinkDriver
 * uses the same commands on the transmit address alone.
 */
#include "radio/IcomDriver.h"

#include "radio/IcomCommands.h"
#include "radio/NumberFormat.h"

#include <cmath>

namespace velkora::radio {

namespace {

constexpr int kSelectReply = 12;    // echo and acknowledgement of a 7-byte command
constexpr int kFrequencyReply = 16; // of a frequency command or query
constexpr int kModeReply = 13;
constexpr int kStateReply = 14;
// The range of distance, in kHz, between the read frequency and the expected one in which
// bandCheck sends its band command.
constexpr double kOtherBandLowKHz = 50000;
constexpr double kOtherBandHighKHz = 500000;

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b += char(v);
    return b;
}

} // namespace

IcomDriver::IcomDriver(CatLink &link, const RadioConfig &config, bool satelliteMode)
    : m_link(link), m_params(config.icom), m_satelliteMode(satelliteMode), m_hasRadio2(config.hasRadio2),
      m_autoRxTxChange(config.autoRxTxChange), m_pair(config.icom.addressPairs.front()), m_rx(m_pair.rx),
      m_tx(m_pair.tx), m_downlinkMode(*icom::modeBytes("FM", config.icom.satelliteRadio())),
      m_uplinkMode(m_downlinkMode)
{
}

QString IcomDriver::frequencyText(double kHz) const { return radio::frequencyText(kHz); }

bool IcomDriver::carries(double kHz) const { return kHz >= 0 && kHz <= icom::kHighestFrequencyKHz; }

void IcomDriver::command(std::uint8_t address, const QByteArray &bytes) { m_link.write(icom::frame(address, bytes)); }

void IcomDriver::satelliteMode(bool on)
{
    if (m_params.newerSatelliteRadio())
        command(m_rx, bytes({0x16, 0x5A, on ? 1 : 0}));
    else
        command(m_rx, bytes({0x1A, 0x07, on ? 1 : 0}));
}

void IcomDriver::afterOpen()
{
    // Only a satellite radio used as the one radio, with no radio 2, is put into satellite mode,
    // and only when satellite mode is wanted.
    if (m_params.satelliteRadio() && oneRadio() && !m_hasRadio2 && m_satelliteMode) {
        satelliteMode(true);
        m_link.delay();
    }
}

void IcomDriver::catOn()
{
    if (m_params.satelliteRadio()) {
        if (m_satelliteMode && oneRadio() && !m_hasRadio2)
            satelliteMode(true);
        m_link.delay();
    } else if (m_params.singleReceiver()) {
        command(m_rx, bytes({0x0F, 0x01}));
        m_link.delay();
    }
}

bool IcomDriver::hasTones() const { return m_params.satelliteRadio() || m_params.singleReceiver(); }

void IcomDriver::sendToneFrequency(const Tone &tone)
{
    const bool newer = m_params.newerSatelliteRadio();
    const QString digits = (newer ? "00" : "") + tone.tenthsDigits();
    // The tone digits are read as hex, so each two digits become one packed byte. Newer satellite
    // radios get two more zero digits, which adds a leading zero byte.
    command(m_tx, bytes({0x1B, newer ? 0x00 : 0x01}) + QByteArray::fromHex(digits.toLatin1()));
}

void IcomDriver::switchTone(bool on)
{
    command(m_tx, bytes({0x16, m_params.newerSatelliteRadio() ? 0x42 : 0x43, on ? 1 : 0}));
}

template <typename Commands> void IcomDriver::onTransmitSide(Commands commands)
{
    // With two radios the commands need no side change. On one radio the transmit side is selected
    // first, and afterwards the receive side is selected again and its reply awaited.
    if (!oneRadio()) {
        commands();
        return;
    }
    m_link.clearInput();
    selectTransmitSide();
    m_link.delay();
    commands();
    settleOnReceiveSide(1);
}

void IcomDriver::toneOn(const Tone &tone)
{
    if (!hasTones())
        return;
    onTransmitSide([&] {
        sendToneFrequency(tone);
        switchTone(true);
    });
    // Kept so toneOff knows a tone was switched on, and, on two radios, which tone frequency to
    // send again.
    m_toneOn = tone;
}

void IcomDriver::toneOff()
{
    if (!hasTones() || !m_toneOn)
        return;
    onTransmitSide([&] {
        if (!oneRadio())
            sendToneFrequency(*m_toneOn);
        switchTone(false);
    });
    m_toneOn.reset();
}

void IcomDriver::setTransmit(bool transmit)
{
    command(m_tx, bytes({0x1C, 0x00, transmit ? 1 : 0}));
    m_link.delay();
}

void IcomDriver::satelliteModeOff()
{
    if (m_params.satelliteRadio())
        satelliteMode(false);
    m_link.delay(2);
}

void IcomDriver::setAddressPair(const IcomAddressPair &pair)
{
    m_pair = pair;
    useBand(m_band);
}

void IcomDriver::useBand(BandConfig band)
{
    m_band = band;
    // With two radios, automatic RX/TX change and the UV band, the pair's addresses swap: receive
    // goes to the pair's tx address and transmit to its rx address.
    const bool swap = !oneRadio() && m_autoRxTxChange && band == BandConfig::UV;
    m_rx = swap ? m_pair.tx : m_pair.rx;
    m_tx = swap ? m_pair.rx : m_pair.tx;
}

void IcomDriver::selectReceiveSide()
{
    // A single-receiver radio always uses the receive address, with 0x00 here and 0x01 in
    // selectTransmitSide.
    command(m_rx, bytes({0x07, m_params.singleReceiver() ? 0x00 : m_params.mainCode}));
}

void IcomDriver::selectTransmitSide()
{
    if (m_params.singleReceiver())
        command(m_rx, bytes({0x07, 0x01}));
    else
        command(m_tx, bytes({0x07, m_params.subCode}));
}

QByteArray IcomDriver::query(const QByteArray &request, int moreThan)
{
    m_link.clearInput();
    m_link.write(request);
    m_link.waitForInput(moreThan, 2);
    return m_link.readAll();
}

void IcomDriver::settleOnReceiveSide(int delays)
{
    selectReceiveSide();
    m_link.waitForInput(kSelectReply, delays);
    m_link.clearInput();
}

void IcomDriver::bandCheck(double downlinkAtRadioKHz)
{
    // The read-frequency command reads the selected band, which may be the sub band.
    m_link.clearInput();
    settleOnReceiveSide(1);
    const auto text = icom::frequencyFromReply(query(icom::frame(m_rx, bytes({0x03})), kFrequencyReply), m_rx);
    if (!text)
        return;
    const double distance = std::fabs(text->toDouble() - downlinkAtRadioKHz);
    // For example, a read of 435000.0 against an expected 145900.0 gives 289100, inside the range,
    // so 07 B0 is sent. A distance of 50000 or less sends nothing, and so does an unreadable
    // reply.
    if (distance > kOtherBandLowKHz && distance < kOtherBandHighKHz) {
        command(m_rx, bytes({0x07, 0xB0}));
        m_link.delay();
    }
}

void IcomDriver::sendMode(std::uint8_t address, const QString &mode, QByteArray &built)
{
    // An unknown mode word leaves built as it was, so the last mode bytes are sent again.
    if (const auto code = icom::modeBytes(mode, m_params.satelliteRadio()))
        built = *code;
    command(address, QByteArray(1, 0x06) + built);
    if (mode == "FMD" && m_params.newerSatelliteRadio()) {
        m_link.delay();
        command(address, bytes({0x1A, 0x06, 0x01, 0x01}));
    }
}

void IcomDriver::primeModes(const ModePair &modes, bool hasUplink)
{
    selectReceiveSide();
    m_link.delay();
    sendMode(m_rx, modes.downlink, m_downlinkMode);
    // readDial compares the radio's reported mode with this code to see whether the mode changed
    // since priming.
    m_lastModeCode = quint8(m_downlinkMode.at(0));
    if (!hasUplink || m_hasRadio2)
        return;
    selectTransmitSide();
    m_link.delay();
    sendMode(m_tx, modes.uplink, m_uplinkMode);
    m_link.delay();
    selectReceiveSide();
    m_link.clearInput();
    m_link.delay();
}

bool IcomDriver::transmitting()
{
    // The IC-7000 reports its TX state; the IC-706MKIIG shows a zero S-meter while it transmits.
    const bool ic7000 = m_params.model == "IC-7000";
    const QByteArray ask = ic7000 ? bytes({0x1C, 0x00}) : bytes({0x15, 0x02});
    const std::optional<QByteArray> value =
        icom::valueFromReply(query(icom::frame(m_rx, ask), kStateReply), m_rx, ask, ic7000 ? 1 : 2);
    // No usable reply counts as receiving.
    const bool sending = value && (ic7000 ? value->at(0) != 0 : *value == QByteArray(2, 0));
    // Latched until the next readDial, so a short transmission between reads is still reported.
    m_transmissionSeen = m_transmissionSeen || sending;
    return sending;
}

Acknowledgement IcomDriver::sendFrequency(std::uint8_t address, double kHz)
{
    command(address, QByteArray(1, 0x05) + icom::frequencyBytes(kHz));
    m_link.waitForInput(kFrequencyReply, 3);
    return icom::acknowledgement(m_link.readAll(), address);
}

SendResult IcomDriver::send(const SendRequest &request)
{
    SendResult result;
    m_link.clearInput();
    if (request.rxKHz) {
        settleOnReceiveSide(1);
        result.rx = sendFrequency(m_rx, *request.rxKHz);
    }
    // With radio 2 present, this driver does not send the transmit frequency.
    if (request.txKHz && !m_hasRadio2) {
        selectTransmitSide();
        m_link.waitForInput(kSelectReply, 2);
        m_link.clearInput();
        // A single-receiver radio takes the transmit frequency on its receive address, after its
        // transmit side has been selected.
        result.tx = sendFrequency(m_params.singleReceiver() ? m_rx : m_tx, *request.txKHz);
    }
    // A single-receiver radio that got only the receive frequency is already on its receive side;
    // in every other case the receive side is selected again.
    if (request.txKHz || !m_params.singleReceiver())
        settleOnReceiveSide(2);
    return result;
}

DialReading IcomDriver::readDial(const QString &transponder)
{
    DialReading reading;
    if (m_params.satelliteRadio()) {
        const auto code = icom::modeFromReply(query(icom::frame(m_rx, bytes({0x04})), kModeReply), m_rx);
        if (code && *code != m_lastModeCode) {
            reading.adoptedModes = icom::adoptedModes(*code, transponder);
            reading.cwReported = *code == 0x03;
        }
    }
    reading.receiveText = icom::frequencyFromReply(query(icom::frame(m_rx, bytes({0x03})), kFrequencyReply), m_rx);
    reading.transmitted = std::exchange(m_transmissionSeen, false);
    return reading;
}

void IcomDriver::closeDown(tracker::QuitPath path, bool catOn)
{
    // Only closing the window sends the PTT release, and satellite mode goes off only while CAT is
    // on.
    if (path == tracker::QuitPath::WindowClose) {
        command(m_tx, bytes({0x1C, 0x00, 0x00}));
        m_link.delay();
    }
    if (m_params.satelliteRadio()) {
        if (catOn)
            satelliteMode(false);
        m_link.delay();
    }
}

void IcomUplinkDriver::bandCheck(double uplinkAtRadioKHz)
{
    if (m_params.model == "IC-821H" || m_params.model == "IC-820H")
        IcomDriver::bandCheck(uplinkAtRadioKHz);
}

void IcomUplinkDriver::primeModes(const ModePair &modes, bool)
{
    sendMode(m_tx, modes.uplink, m_uplinkMode);
    m_link.delay();
    m_link.clearInput();
}

SendResult IcomUplinkDriver::send(const SendRequest &request)
{
    SendResult result;
    m_link.clearInput();
    if (request.txKHz)
        result.tx = sendFrequency(m_tx, *request.txKHz);
    return result;
}

} // namespace velkora::radio
