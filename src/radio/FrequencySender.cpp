/*
 * Turns the engine's corrected frequencies into radio sends. frequenciesToSend picks the sides and
 * removes converter offsets; frequenciesTheRadioCarries drops any side the driver cannot carry;
 * deliver sends to radio 1, hands the uplink to radio 2 when there is one, and counts refusals.
 * sendIfDue is the per-tick path, gated by retuneDue and by transmitting radios; sendReceiveNow
 * sends only the receive side. It shares the engine's TuningState: the send counter, the last-sent
 * texts and the last-sent reference.
 */
#include "radio/FrequencySender.h"

#include "radio/NumberFormat.h"
#include "radio/RadioTexts.h"

#include <utility>

namespace velkora::radio {

namespace {

// Refused frequencies in a row that end CAT: the radio is set up so that it
// cannot take them (the wrong band on the receive side, say).
constexpr int kRefusalRun = 5;

double atRadio(double kHz, double converterKHz)
{
    // The converter is taken off only when set and below the frequency: 10489550 with 10057000
    // gives 432550.
    return converterKHz != 0 && kHz > converterKHz ? kHz - converterKHz : kHz;
}

} // namespace

FrequencySender::FrequencySender(platform::DialogService &dialogs, RadioPorts &ports, const EntrySelection &selection,
                                 DopplerEngine &engine)
    : m_dialogs(dialogs), m_ports(ports), m_selection(selection), m_engine(engine)
{
}

SendRequest FrequencySender::frequenciesToSend(bool singleReceiver)
{
    TuningState &s = m_engine.state();
    const ActiveFrequencies &active = m_selection.active();
    SendRequest request;
    const bool uplink = m_selection.hasUplink() && s.txKHz > 0;
    bool sendRx = true, sendTx = uplink;
    // A single receiver with an uplink sends the higher side every time and the lower only when
    // the counter is 1; with a ratio of 3 and rx higher, tx goes on calls 1, 4, 7.
    if (singleReceiver && uplink) {
        if (++s.sendCounter > DopplerEngine::bandRatio(active))
            s.sendCounter = 1;
        const bool rxHigher = s.rxKHz >= s.txKHz;
        sendRx = rxHigher || s.sendCounter <= 1;
        sendTx = !rxHigher || s.sendCounter <= 1;
    }
    if (sendRx)
        request.rxKHz = atRadio(s.rxKHz, active.downlinkConverterKHz);
    if (sendTx)
        request.txKHz = atRadio(s.txKHz, active.uplinkConverterKHz);
    return request;
}

void FrequencySender::sendIfDue()
{
    TuningState &s = m_engine.state();
    // Read before retuneDue, so this is the value from before that call.
    const bool forced = s.forceOnce;
    if (!m_engine.retuneDue())
        return;
    // A transmitting single-receiver radio is not retuned unless the send is forced.
    if (m_ports.singleReceiverHandling() && !forced && m_ports.driver()->transmitting())
        return;
    // Radio 1 and radio 2 are held while radio 2 transmits.
    if (m_ports.hasRadio2() && m_ports.radio2Ready()) {
        bool radio2Transmits = false;
        m_ports.runOnRadio2([this, &radio2Transmits] { radio2Transmits = m_ports.driver2()->transmitting(); });
        if (radio2Transmits)
            return;
    }
    const SendRequest request = frequenciesTheRadioCarries(frequenciesToSend(m_ports.singleReceiverHandling()));
    // Nothing left to send leaves the last-sent reference as it was.
    if (!request.rxKHz && !request.txKHz)
        return;
    s.lastRxSentKHz = s.rxKHz;
    m_ports.pause();
    // A frequency the radio did not take is sent again at the next tick.
    s.lastSentReferenceKHz = deliver(request) ? m_engine.reference() : 0;
}

void FrequencySender::sendReceiveNow()
{
    // Without a driver, or with the port lost, nothing is sent.
    if (!m_ports.driver() || m_ports.lost())
        return;
    const TuningState &s = m_engine.state();
    const SendRequest request =
        frequenciesTheRadioCarries({atRadio(s.rxKHz, m_selection.active().downlinkConverterKHz), std::nullopt});
    if (request.rxKHz)
        m_ports.runOnRadio1([this, &request] { deliver(request); });
}

SendRequest FrequencySender::frequenciesTheRadioCarries(SendRequest request)
{
    std::optional<double> notCarried;
    for (std::optional<double> *side : {&request.rxKHz, &request.txKHz}) {
        // Each side the radio cannot carry is removed; if both are removed, the transmit frequency
        // is the one named.
        if (*side && !m_ports.driver()->carries(**side))
            notCarried = std::exchange(*side, std::nullopt);
    }
    // The flag is set by the first warning and not cleared here, so the warning appears once.
    if (notCarried && !std::exchange(m_notCarriedReported, true))
        m_dialogs.warn(QString(texts::kFrequencyNotCarried).arg(formatFixed(*notCarried, 7, 3)));
    return request;
}

bool FrequencySender::deliver(const SendRequest &request)
{
    TuningState &s = m_engine.state();
    RadioDriver &receiver = *m_ports.driver();
    SendResult result = receiver.send(request);
    // With a second radio, radio 2 takes the uplink.
    RadioDriver *uplinkRadio = &receiver;
    if (m_ports.hasRadio2()) {
        SendResult uplink;
        // Radio 2 gets the uplink only when it is ready; otherwise result.tx stays empty and the
        // transmit side is neither counted nor noted.
        if (request.txKHz && m_ports.radio2Ready()) {
            uplinkRadio = m_ports.driver2();
            m_ports.runOnRadio2([&] { uplink = uplinkRadio->send({std::nullopt, request.txKHz}); });
        }
        result.tx = uplink.tx;
    }
    bool allTaken = true;
    const auto note = [&](const std::optional<double> &kHz, const std::optional<Acknowledgement> &answer,
                          QString &lastText, RadioDriver &radio) {
        // A side not sent or not answered neither fails the delivery nor touches the refusal run.
        if (!kHz || !answer)
            return;
        if (*answer == Acknowledgement::Accepted) {
            // A read-back is compared with what the radio took, never with what it missed.
            lastText = radio.frequencyText(*kHz);
            m_refusals = 0;
            return;
        }
        // Any unaccepted answer fails the delivery, but only a refusal extends the run; an
        // acceptance on either side ends it.
        allTaken = false;
        if (*answer == Acknowledgement::Refused)
            ++m_refusals;
    };
    note(request.rxKHz, result.rx, s.lastRxText, receiver);
    note(request.txKHz, result.tx, s.lastTxText, *uplinkRadio);
    // Only an accepted receive frequency marks a send since the selection.
    if (result.rx == Acknowledgement::Accepted)
        s.sentSinceSelection = true;
    if (m_refusals >= kRefusalRun) {
        m_ports.markLost();
        m_dialogs.error(texts::kFrequenciesRefused);
    }
    return allTaken;
}

} // namespace velkora::radio
