/*
 * Drives a Yaesu radio over a CatLink by writing the five-byte frames from YaesuCommands, with
 * link delays between frames. YaesuDriver tunes downlink and uplink on one radio. Dual-receiver
 * models address each side with its own opcode, while single-receiver models toggle the VFO before
 * and after each uplink command. YaesuUplinkDriver reuses this frame writing and mode state for a
 * radio that carries only the uplink. The driver remembers the last mode codes it sent, so
 * readDial can compare them with the mode the radio reports. m_transmissionSeen gathers
 * transmissions seen by transmitting() until readDial collects and clears it.
 */
#include "radio/YaesuDriver.h"

namespace velkora::radio {

namespace {
// Both remembered mode codes start at FM, so a word without a code sent before any known word
// sends FM.
constexpr std::uint8_t kFmCode = 0x08;
constexpr int kTxStateReply = 0; // any byte
} // namespace

// Both opcode pairs are derived here: without satellite mode the frequency opcodes are 0x01 for
// both sides.
YaesuDriver::YaesuDriver(CatLink &link, const RadioConfig &config, bool satelliteMode)
    : m_link(link), m_params(config.yaesu), m_satelliteMode(satelliteMode), m_hasRadio2(config.hasRadio2),
      m_frequencyOpcodes(yaesu::frequencyOpcodes(config.yaesu, satelliteMode)),
      m_modeOpcodes(yaesu::modeOpcodes(config.yaesu.model, satelliteMode)), m_downlinkCode(kFmCode),
      m_uplinkCode(kFmCode)
{
}

// A frequency the frame cannot carry gives an empty string.
QString YaesuDriver::frequencyText(double kHz) const { return yaesu::frequencyText(kHz).value_or(QString()); }

void YaesuDriver::sendCommand(std::uint8_t opcode) { m_link.write(yaesu::command(opcode)); }

void YaesuDriver::catOn()
{
    // Only a dual-receiver radio gets the CAT-on frame and, in satellite mode, the model's
    // satellite-mode-on frame, each followed by a delay.
    if (!dualReceiver())
        return;
    sendCommand(yaesu::kCatOn);
    m_link.delay();
    if (m_satelliteMode) {
        sendCommand(yaesu::satelliteModeOnOpcode(m_params.model));
        m_link.delay();
    }
}

void YaesuDriver::catOff()
{
    m_link.delay();
    m_link.write(yaesu::catOff());
}

void YaesuDriver::satelliteModeOff()
{
    sendCommand(yaesu::kSatelliteModeOff);
    m_link.delay();
}

void YaesuDriver::toggleVfo() { sendCommand(yaesu::kToggleVfo); }

void YaesuDriver::sendMode(const QString &mode, std::uint8_t &code, std::uint8_t opcode)
{
    // A word without a code ("FMD") keeps the last one.
    if (const auto known = yaesu::modeCode(mode))
        code = *known;
    m_link.write(yaesu::modeCommand(code, opcode));
}

void YaesuDriver::primeModes(const ModePair &modes, bool hasUplink)
{
    sendMode(modes.downlink, m_downlinkCode, m_modeOpcodes.rx);
    m_link.delay();
    // With a second radio only the downlink mode is sent here.
    if (!hasUplink || m_hasRadio2)
        return;
    // On a single-receiver model the uplink mode is set between two VFO toggles, so the radio ends
    // on the VFO it started on.
    if (singleReceiver()) {
        m_link.delay();
        toggleVfo();
        m_link.delay(2);
    }
    sendMode(modes.uplink, m_uplinkCode, m_modeOpcodes.tx);
    m_link.delay();
    if (singleReceiver()) {
        m_link.delay();
        toggleVfo();
        m_link.delay(2);
    }
}

// On single-receiver models the commands are wrapped in two VFO toggles; dual-receiver models run
// them unchanged.
template <typename Commands> void YaesuDriver::onTransmitVfo(Commands commands)
{
    if (singleReceiver()) {
        toggleVfo();
        m_link.delay();
    }
    commands();
    if (singleReceiver()) {
        toggleVfo();
        m_link.delay();
    }
}

void YaesuDriver::toneOn(const Tone &tone)
{
    onTransmitVfo([&] {
        m_link.write(yaesu::toneOnCommand(m_params.model));
        m_link.delay();
        m_link.write(yaesu::toneFrequencyCommand(m_params.model, tone));
        m_link.delay();
    });
}

void YaesuDriver::toneFrequency(const Tone &tone)
{
    onTransmitVfo([&] {
        m_link.write(yaesu::toneFrequencyCommand(m_params.model, tone));
        m_link.delay();
    });
}

void YaesuDriver::toneOff()
{
    onTransmitVfo([&] {
        m_link.write(yaesu::toneOffCommand(m_params.model));
        m_link.delay();
    });
}

bool YaesuDriver::transmitting()
{
    m_link.clearInput();
    sendCommand(yaesu::kReadTxState);
    m_link.waitForInput(kTxStateReply, 2);
    // A missing or empty reply counts as not transmitting. A transmission that is seen stays in
    // m_transmissionSeen until readDial clears it.
    const bool sending = yaesu::transmittingFromReply(m_link.readAll()).value_or(false);
    m_transmissionSeen = m_transmissionSeen || sending;
    return sending;
}

void YaesuDriver::sendFrequency(double kHz, std::uint8_t opcode)
{
    if (const auto bytes = yaesu::frequencyCommand(kHz, opcode))
        m_link.write(*bytes);
}

SendResult YaesuDriver::send(const SendRequest &request)
{
    // Yaesu radios do not answer a frequency: what was written counts as set.
    SendResult result;
    if (request.rxKHz) {
        sendFrequency(*request.rxKHz, m_frequencyOpcodes.rx);
        result.rx = Acknowledgement::Accepted;
    }
    // Without satellite mode both sides would share one VFO and the receiver
    // would leave the downlink: only the receive side goes then.
    if (!request.txKHz || m_hasRadio2 || oneVfo())
        return result;
    m_link.delay();
    // A single-receiver model tunes the uplink on the other VFO and then toggles back.
    if (singleReceiver()) {
        toggleVfo();
        m_link.delay();
    }
    sendFrequency(*request.txKHz, m_frequencyOpcodes.tx);
    if (singleReceiver()) {
        m_link.delay();
        toggleVfo();
        m_link.shortDelay();
    }
    result.tx = Acknowledgement::Accepted;
    return result;
}

void YaesuDriver::setTransmit(bool transmit)
{
    // Uses the same PTT bytes as the keyboard PTT, but in command's zero-filled frame rather than
    // the 0x80-filled one.
    sendCommand(transmit ? yaesu::kPttOn : yaesu::kPttOff);
    m_link.delay();
}

void YaesuDriver::keyboardPtt(bool transmit)
{
    m_link.write(yaesu::keyboardPtt(transmit));
    m_link.delay();
}

DialReading YaesuDriver::readDial(const QString &transponder)
{
    DialReading reading;
    if (!reportsDial())
        return reading;
    // An FT-847 in satellite mode reads with its own opcode, as chosen by readReceiveVfoOpcode.
    const auto answer = readVfo(yaesu::readReceiveVfoOpcode(m_params.model, m_satelliteMode));
    if (!answer)
        return reading;
    reading.receiveText = answer->frequencyText;
    // An adopted CW leaves the CW switch at "CW-" on a Yaesu.
    reading.modeDiffers = answer->modeCode != m_downlinkCode;
    // Adopted modes are looked up only when the codes differ. An unknown code leaves them empty
    // while modeDiffers stays true.
    if (reading.modeDiffers)
        reading.adoptedModes = yaesu::adoptedModes(answer->modeCode, transponder);
    // Single-receiver models also poll the TX state. transmitted reports any transmission seen
    // since the last read, including ones from earlier transmitting() calls, and then resets the
    // flag.
    if (singleReceiver()) {
        transmitting();
        reading.transmitted = std::exchange(m_transmissionSeen, false);
    }
    return reading;
}

std::optional<yaesu::Reading> YaesuDriver::readVfo(std::uint8_t opcode)
{
    m_link.clearInput();
    sendCommand(opcode);
    m_link.waitForInput(yaesu::kReplyLength - 1, 2);
    return yaesu::readReply(m_link.readAll());
}

std::optional<QString> YaesuDriver::readTransmitDial()
{
    // Only the FT-847 reports its transmit VFO, and only one the tracker tunes.
    if (m_params.model != "FT-847" || m_hasRadio2 || oneVfo())
        return std::nullopt;
    m_link.delay();
    // Only the frequency text is returned; the reply's mode code is dropped.
    const auto answer = readVfo(yaesu::kReadTransmitVfo);
    return answer ? std::optional<QString>(answer->frequencyText) : std::nullopt;
}

void YaesuDriver::closeDown(tracker::QuitPath, bool)
{
    // The same on both quit paths; CAT off follows as the quit's CAT-off step.
    satelliteModeOff();
}

void YaesuUplinkDriver::afterOpen()
{
    // The FT-736R gets the all-0x80 CAT-off frame and other models a frame with a different last
    // byte. The FT-736R and FT-847 then also get CAT on.
    m_link.write(m_params.model == "FT-736R" ? yaesu::catOff() : QByteArray::fromHex("808080808E"));
    m_link.delay();
    if (m_params.model == "FT-736R" || m_params.model == "FT-847") {
        sendCommand(yaesu::kCatOn);
        m_link.delay();
    }
}

void YaesuUplinkDriver::primeModes(const ModePair &modes, bool)
{
    // Opcode 0x07 is used whatever the model or satellite mode; the sent code is remembered in
    // m_uplinkCode.
    sendMode(modes.uplink, m_uplinkCode, 0x07);
    m_link.delay();
}

bool YaesuUplinkDriver::transmitting()
{
    // The FT-736R is never polled and always reads as receiving.
    return m_params.model != "FT-736R" && YaesuDriver::transmitting();
}

SendResult YaesuUplinkDriver::send(const SendRequest &request)
{
    SendResult result;
    if (request.txKHz) {
        // The uplink radio tunes with the file's receive opcode, and its result reports only the
        // transmit side.
        sendFrequency(*request.txKHz, std::uint8_t(m_params.receiveOpcode));
        result.tx = Acknowledgement::Accepted;
    }
    return result;
}

void YaesuUplinkDriver::toneOn(const Tone &tone)
{
    // Sent as the same frame for every model and without VFO toggles, unlike YaesuDriver::toneOn;
    // the tone frequency frame still follows the model.
    m_link.write(QByteArray::fromHex("4A0000000A"));
    m_link.delay();
    toneFrequency(tone);
}

void YaesuUplinkDriver::toneFrequency(const Tone &tone)
{
    m_link.write(yaesu::toneFrequencyCommand(m_params.model, tone));
    m_link.delay();
}

void YaesuUplinkDriver::toneOff()
{
    m_link.write(QByteArray::fromHex("8A0000000A"));
    m_link.delay();
}

} // namespace velkora::radio
