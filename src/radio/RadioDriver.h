#pragma once
// One radio family's command set behind one interface: the Doppler engine
// decides what to tune, a driver says which bytes go to the radio. ICOM,
// Yaesu and Kenwood each have one.

#include "radio/FrequencyData.h"
#include "radio/SubTones.h"
#include "tracker/Shutdown.h"

#include <QString>

#include <optional>

namespace velkora::radio {

// Frequencies to send, after the converter offsets; an empty side is not sent.
struct SendRequest {
    std::optional<double> rxKHz;
    std::optional<double> txKHz;
};

// What the radio answered to one frequency it was sent.
enum class Acknowledgement { Accepted, Refused, Missing };

// Per side: nothing when this radio did not send it.
struct SendResult {
    std::optional<Acknowledgement> rx, tx;
};

struct DialReading {
    std::optional<QString> receiveText;   // nothing: no usable reply
    std::optional<ModePair> adoptedModes; // the radio runs another mode
    bool modeDiffers = false;             // the radio's mode is not the downlink mode last set
    bool cwReported = false;              // that mode is CW
    bool transmitted = false;             // a single-receiver radio transmitted since the last check
};

class RadioDriver {
public:
    virtual ~RadioDriver() = default;

    virtual ModeFamily modeFamily() const = 0;
    // Receive and transmit in two VFOs of one receiver.
    virtual bool singleReceiver() const = 0;
    // Whether the dial read-back takes the receive correction out of the offset.
    virtual bool readBackSubtractsReceiveCorrection() const = 0;
    // A frequency in the text form the radio reports it.
    virtual QString frequencyText(double kHz) const = 0;
    // Whether the radio's frequency command can carry the frequency (kHz at the radio).
    virtual bool carries(double kHz) const = 0;

    // Right after the port opened.
    virtual void afterOpen() = 0;
    // What CAT on sends, whether the user clicks "C" or CAT is on at start.
    virtual void catOn() = 0;
    virtual void catOff() = 0;
    virtual void satelliteModeOff() = 0;
    // The entry's band configuration (which address or radio receives).
    virtual void useBand(BandConfig band) = 0;
    // Brings the satellite's downlink band to the receive side.
    virtual void bandCheck(double downlinkAtRadioKHz) = 0;
    // What the priming of a radio with a trace function needs besides the modes.
    virtual void setPrimingInputs(bool /*passbandTuning*/, const QString & /*transponder*/) {}
    virtual void primeModes(const ModePair &modes, bool hasUplink) = 0;
    // Whether priming with an uplink restarts the single-receiver send counter.
    virtual bool primingRestartsSendCounter() const { return false; }
    // Single-receiver radios: whether the radio transmits now (nothing is sent then).
    virtual bool transmitting() = 0;
    // Only a frequency the radio accepted is on its dial.
    virtual SendResult send(const SendRequest &request) = 0;
    // Sub-audible tones, each in the radio's order with its delays:
    // the tone's frequency and on command, the frequency alone (the "T"
    // switch's tone 2), off, and off by the "T" switch. A radio without tones
    // sends nothing.
    virtual void toneOn(const Tone &) {}
    virtual void toneFrequency(const Tone &) {}
    virtual void toneOff() {}
    virtual void toneSwitchedOff() { toneOff(); }
    // The Escape key: whether this radio swaps its VFO A and B on it (the
    // single-receiver Yaesu models), and the swap itself.
    virtual bool escapeSwapsVfos() const { return false; }
    virtual void swapVfos() {}
    // The RX/TX switch: the radio to transmit or back to receive.
    virtual void setTransmit(bool transmit) = 0;
    // The PTT a space bar that transmits keys, each command followed by one
    // CAT delay; a radio without one only gets its frequencies again then.
    virtual bool hasKeyboardPtt() const { return false; }
    virtual void keyboardPtt(bool /*transmit*/) {}
    virtual DialReading readDial(const QString &transponder) = 0;
    // Whether the radio can report its dial at all (the FT-736R cannot; a radio 2 is never asked).
    virtual bool reportsDial() const { return true; }
    // The FT-847's transmit VFO, read one CAT delay after the receive dial, in
    // the text form of frequencyText; nothing from a radio without one to read.
    virtual std::optional<QString> readTransmitDial() { return std::nullopt; }
    // At quit, after the tone is off and before CAT off: what the radio gets
    // on the way the tracker quits (satellite mode off, say).
    virtual void closeDown(tracker::QuitPath path, bool catOn) = 0;
};

} // namespace velkora::radio
