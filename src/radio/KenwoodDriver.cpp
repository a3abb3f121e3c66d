/*
 * Runs the Kenwood CAT sequences over the CatLink. A TS-2000 picks its receive or transmit band
 * with "SA" strings and tunes the uplink with "FB". A TS-790 switches the band that "FA" sets with
 * "DC" and tunes in 10-Hz steps, and other models use only VFO A. Most writes are followed by a
 * link delay, and only VFO A reads wait for an answer. Calls share the side strings, the side last
 * chosen and the last mode digits; the side strings are rebuilt in primeModes from the values
 * setPrimingInputs stored, so those values take effect only at the next priming.
 */
#include "radio/KenwoodDriver.h"

#include <cmath>

namespace velkora::radio {

namespace {
// Number of reply bytes readVfoA waits for before it reads the input.
constexpr int kFrequencyReply = 27;
// VFO A counts as tuned to the other band when it is between 50,000 and 500,000 kHz from the
// downlink.
constexpr double kOtherBandLowKHz = 50000;
constexpr double kOtherBandHighKHz = 500000;
} // namespace

// Until the first primeModes the side strings use the trace from the trace setting alone.
KenwoodDriver::KenwoodDriver(CatLink &link, const RadioConfig &config, bool satelliteMode)
    : m_link(link), m_params(config.kenwood), m_satelliteMode(satelliteMode), m_hasRadio2(config.hasRadio2),
      m_sides(kenwood::sideStrings(config.kenwood, satelliteMode, kenwood::startupTrace(config.kenwood)))
{
}

void KenwoodDriver::sendWithDelay(const QByteArray &text)
{
    m_link.write(text);
    m_link.delay();
}

// The side is recorded even when the model has no side strings, so send can tell whether the
// receive side must be chosen again.
void KenwoodDriver::selectSide(bool transmitSide)
{
    const QByteArray &text = transmitSide ? m_sides.transmit : m_sides.receive;
    if (!text.isEmpty())
        sendWithDelay(text);
    m_onTransmitSide = transmitSide;
}

void KenwoodDriver::afterOpen()
{
    // Resets the function on both TS-790 bands and ends on "DC1;", the receive side of its side
    // strings.
    if (ts790()) {
        for (const char *text : {"DC0;", "FN0;", "DC1;", "FN0;"})
            sendWithDelay(text);
    } else if (ts2000() && !m_hasRadio2) {
        sendWithDelay(m_sides.receive);
    }
}

void KenwoodDriver::catOn()
{
    if (ts2000())
        sendWithDelay(m_sides.receive);
}

void KenwoodDriver::satelliteModeOff() { sendWithDelay(kenwood::kSatelliteModeOff); }

std::optional<QString> KenwoodDriver::readVfoA(int delays)
{
    // Stale bytes are dropped first so an old reply is not parsed; a missing or malformed reply
    // gives nothing.
    m_link.clearInput();
    m_link.write(kenwood::kReadVfoA);
    m_link.waitForInput(kFrequencyReply, delays);
    return kenwood::frequencyFromReply(m_link.readAll());
}

void KenwoodDriver::bandCheck(double downlinkAtRadioKHz)
{
    // No answer is no frequency: a radio that is off or slow keeps its bands.
    const auto text = readVfoA(3);
    if (!text || !ts2000())
        return;
    // E.g. VFO A reading 435,000 kHz against a 145,900 kHz downlink gives 289,100 kHz, so the
    // bands are swapped; under 50,000 kHz the radio is already on the right band.
    const double distance = std::fabs(text->toDouble() - downlinkAtRadioKHz);
    if (distance > kOtherBandLowKHz && distance < kOtherBandHighKHz) {
        m_link.write(kenwood::kSwapBands);
        m_link.delay(2);
    }
}

void KenwoodDriver::setPrimingInputs(bool passbandTuning, const QString &transponder)
{
    // Read only by the next primeModes.
    m_passbandTuning = passbandTuning;
    m_transponder = transponder;
}

// digit is an in-out member, so the mode digit survives from one priming to the next.
void KenwoodDriver::sendMode(const QString &mode, char &digit)
{
    // A word without a digit keeps the last one: "MD;" alone would be a query.
    digit = kenwood::modeDigit(mode, digit);
    sendWithDelay(kenwood::modeCommand(digit));
    if (const auto filter = kenwood::filterCommand(mode))
        sendWithDelay(*filter);
}

void KenwoodDriver::primeModes(const ModePair &modes, bool hasUplink)
{
    // Rebuilds the side strings with the primed trace before any side is chosen.
    m_sides = kenwood::sideStrings(m_params, m_satelliteMode,
                                   kenwood::primedTrace(m_params, m_passbandTuning, m_transponder));
    // Auto information goes on ("AI2;") only for a TS-2000 with passband tuning; every other case
    // sends "AI0;".
    sendWithDelay(ts2000() && m_passbandTuning ? kenwood::kAutoInformationOn : kenwood::kAutoInformationOff);
    selectSide(false);
    sendMode(modes.downlink, m_downlinkDigit);
    // With radio 2 its own driver sets the uplink mode; otherwise the uplink mode goes to the
    // transmit side, and control returns to the receive side.
    if (!hasUplink || m_hasRadio2)
        return;
    selectSide(true);
    sendMode(modes.uplink, m_uplinkDigit);
    selectSide(false);
}

void KenwoodDriver::sendFrequency(kenwood::Vfo vfo, double kHz)
{
    // Writes without a delay; each caller adds it.
    m_link.write(kenwood::frequencyCommand(vfo, kHz, ts790()));
}

SendResult KenwoodDriver::send(const SendRequest &request)
{
    // Kenwood radios do not answer a frequency: what was written counts as set.
    SendResult result;
    if (request.rxKHz) {
        // The TS-790 is always set to its receive band first, since its "FA" tunes whichever band
        // "DC" chose last.
        if (ts790() || m_onTransmitSide)
            selectSide(false);
        sendFrequency(kenwood::Vfo::A, *request.rxKHz);
        m_link.delay();
        result.rx = Acknowledgement::Accepted;
    }
    // "Others" tune both sides on VFO A: the uplink would pull the receiver
    // off the downlink, so only the receive side goes.
    if (!request.txKHz || m_hasRadio2 || !(ts2000() || ts790()))
        return result;
    // The TS-2000 takes the uplink on "FB" without a side change; the TS-790 needs "DC0;", "FA"
    // and then "DC1;" again.
    if (ts2000()) {
        sendFrequency(kenwood::Vfo::B, *request.txKHz);
    } else {
        selectSide(true);
        sendFrequency(kenwood::Vfo::A, *request.txKHz);
    }
    m_link.delay();
    if (ts790())
        selectSide(false);
    result.tx = Acknowledgement::Accepted;
    return result;
}

// Only the TS-790 changes band around the commands; the TS-2000 gets them as they are.
template <typename Commands> void KenwoodDriver::onTransmitBand(Commands commands)
{
    if (ts790())
        selectSide(true);
    commands();
    if (ts790())
        selectSide(false);
}

void KenwoodDriver::toneOn(const Tone &tone)
{
    if (!hasTones())
        return;
    onTransmitBand([&] {
        // The tone is switched on before its number is sent.
        sendWithDelay(kenwood::kToneOn);
        sendWithDelay(kenwood::toneNumberCommand(tone.kenwoodNumber));
    });
}

void KenwoodDriver::toneFrequency(const Tone &tone)
{
    if (hasTones())
        onTransmitBand([&] { sendWithDelay(kenwood::toneNumberCommand(tone.kenwoodNumber)); });
}

void KenwoodDriver::toneOff()
{
    if (hasTones())
        onTransmitBand([&] { sendWithDelay(kenwood::kToneOff); });
}

void KenwoodDriver::toneSwitchedOff()
{
    toneOff();
    // Models other than the TS-2000 also get "TN39;".
    if (!ts2000())
        sendWithDelay(kenwood::kToneNumberOff);
}

void KenwoodDriver::setTransmit(bool transmit) { sendWithDelay(transmit ? kenwood::kTransmit : kenwood::kReceive); }

DialReading KenwoodDriver::readDial(const QString &)
{
    DialReading reading;
    // Only the receive text is filled, after waiting up to two delays.
    reading.receiveText = readVfoA(2);
    return reading;
}

void KenwoodDriver::closeDown(tracker::QuitPath, bool)
{
    if (!ts2000())
        sendWithDelay(kenwood::kToneNumberOff);
    // Every model gets the satellite-mode-off string at close-down.
    sendWithDelay(kenwood::kSatelliteModeOff);
}

void KenwoodUplinkDriver::afterOpen()
{
    // Puts the TS-2000 or TS-790 on band "DC0;" and resets its function before it is used as the
    // uplink radio.
    if (hasTones()) { // the TS-2000 and TS-790; "Others" get nothing
        sendWithDelay("DC0;");
        sendWithDelay(kenwood::kFunctionReset);
    }
}

// Only the uplink mode is set, kept in m_uplinkDigit.
void KenwoodUplinkDriver::primeModes(const ModePair &modes, bool) { sendMode(modes.uplink, m_uplinkDigit); }

// Only the uplink is tuned, on VFO A; a receive frequency in the request is ignored and rx keeps
// its default.
SendResult KenwoodUplinkDriver::send(const SendRequest &request)
{
    SendResult result;
    if (request.txKHz) {
        sendFrequency(kenwood::Vfo::A, *request.txKHz);
        m_link.delay();
        result.tx = Acknowledgement::Accepted;
    }
    return result;
}

void KenwoodUplinkDriver::setTransmit(bool transmit)
{
    // A lone ";" is written, with its delay, before every "TX;" or "RX;".
    sendWithDelay(";");
    KenwoodDriver::setTransmit(transmit);
}

} // namespace velkora::radio
