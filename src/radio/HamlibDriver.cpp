/*
 * Drives a radio through rigctld's text protocol. Every command goes through command(), which asks
 * the Session, and tellOnce makes sure the user hears of each kind of fault only once. Frequencies
 * go out with set_freq and set_split_freq, and a refused frequency comes back as Missing, so the
 * tuning tries it again. m_keyed and m_toneOn record what the tracker switched on, so only that is
 * switched off again.
 */
#include "radio/HamlibDriver.h"

#include "radio/NumberFormat.h"

#include <cmath>

namespace velkora::radio {

namespace hl = platform::hamlib;

namespace {

// The daemon's codes for a command the radio does not have.
constexpr int kNotImplemented = -4;
constexpr int kNotAvailable = -11;
constexpr int kOutOfDomain = -17;

// These codes, when they answer a frequency command, mean the radio refused the value.
// sendFrequency reports them itself.
bool refusal(int code) { return code == hl::kInvalidArgument || code == hl::kRejected || code == kOutOfDomain; }

} // namespace

std::optional<QString> hamlibMode(const QString &mode)
{
    if (mode == "FM" || mode == "FMN")
        return "FM";
    if (mode == "FMD" || mode == "PKT")
        return "PKTFM";
    if (mode == "CW" || mode == "CWN")
        return "CW";
    if (mode == "USB" || mode == "LSB")
        return mode;
    return std::nullopt;
}

HamlibDriver::HamlibDriver(const hl::Address &address, int waitMs, bool satelliteMode, Report tell, Report lost,
                           std::function<void()> rejoined)
    : m_satelliteMode(satelliteMode), m_tell(std::move(tell)), m_lost(std::move(lost)),
      m_session(
          address, waitMs,
          [this](const QString &reason) {
              // An empty m_lost leaves the loss unreported. The message carries the address, the
              // reason and the session's retry interval.
              if (m_lost)
                  m_lost(QString("No connection to the Hamlib daemon rigctld at %1 (%2).\n"
                                 "CAT control is off; the daemon is tried again every %3 seconds.")
                             .arg(m_session.address().text(), reason)
                             .arg(hl::Session::kRetrySeconds));
          },
          [this](const QString &command) { tellUnreadable(command); })
{
    m_session.setRejoinedHandler(std::move(rejoined));
}

QString HamlibDriver::rejoinedText(bool catOn) const
{
    return QString("The Hamlib daemon rigctld at %1 answers again%2")
        .arg(m_session.address().text(), catOn ? "; CAT control is on." : ".");
}

QString HamlibDriver::frequencyText(double kHz) const { return radio::frequencyText(kHz); }

void HamlibDriver::tellOnce(const QString &kind, const QString &text)
{
    // insert() gives true in second only for a new kind, so each kind is told once for the
    // driver's lifetime. A kind is marked as told even when m_tell is empty.
    if (m_told.insert(kind).second && m_tell)
        m_tell(text);
}

void HamlibDriver::tellUnreadable(const QString &command)
{
    tellOnce("unreadable", QString("The Hamlib daemon at %1 sent a reply to \"%2\" that cannot be read.")
                               .arg(m_session.address().text(), command));
}

std::optional<hl::Reply> HamlibDriver::command(const QString &name, const QStringList &arguments, bool optional)
{
    const auto reply = m_session.request(name, arguments);
    if (!reply)
        return std::nullopt;
    const int code = reply->code;
    const bool unsupported = code == kNotImplemented || code == kNotAvailable;
    const bool frequency = name == "set_freq" || name == "set_split_freq";
    // A nonzero code is told once per code value. The exceptions are an unsupported optional
    // command and a refused frequency, which sendFrequency tells itself.
    if (code != 0 && !(optional && unsupported) && !(frequency && refusal(code)))
        tellOnce(QString::number(code), QString("The Hamlib daemon at %1 answered \"%2\" with the error RPRT %3.")
                                            .arg(m_session.address().text(), name)
                                            .arg(code));
    return reply;
}

void HamlibDriver::catOn()
{
    if (!m_session.open())
        return;
    // A satellite radio in satellite mode takes the split frequency on its sub band.
    if (m_satelliteMode)
        command("set_func", {"SATMODE", "1"}, true);
    // Split is switched on with TX as the transmit VFO. set_split_freq then lands on the TX VFO
    // while set_freq stays on the current one.
    command("set_split_vfo", {"1", "TX"});
}

void HamlibDriver::satelliteModeOff() { command("set_func", {"SATMODE", "0"}, true); }

void HamlibDriver::primeModes(const ModePair &modes, bool hasUplink)
{
    // Passband 0: the radio's normal passband of the mode.
    if (const auto down = hamlibMode(modes.downlink))
        command("set_mode", {*down, "0"});
    if (!hasUplink)
        return;
    if (const auto up = hamlibMode(modes.uplink))
        command("set_split_mode", {*up, "0"});
}

std::optional<Acknowledgement> HamlibDriver::sendFrequency(const QString &name, double kHz)
{
    const auto reply = command(name, {hl::hertzText(kHz)});
    if (!reply)
        return Acknowledgement::Missing;
    if (reply->ok())
        return Acknowledgement::Accepted;
    // Refused is never returned. A refusal is told once per entry, because useBand clears
    // m_refusalTold, and is then reported as Missing like any other error.
    if (refusal(reply->code) && !std::exchange(m_refusalTold, true) && m_tell)
        m_tell(QString("The radio behind the Hamlib daemon at %1 refused the frequency %2 kHz (RPRT %3).")
                   .arg(m_session.address().text(), frequencyText(kHz))
                   .arg(reply->code));
    // Told here, once per entry; to the tuning it is a frequency not taken, tried again at the next tick.
    return Acknowledgement::Missing;
}

SendResult HamlibDriver::send(const SendRequest &request)
{
    SendResult result;
    // A side missing from the request is not sent and keeps SendResult's default.
    if (request.rxKHz)
        result.rx = sendFrequency("set_freq", *request.rxKHz);
    if (request.txKHz)
        result.tx = sendFrequency("set_split_freq", *request.txKHz);
    return result;
}

void HamlibDriver::setTransmit(bool transmit)
{
    // Only a radio the tracker keyed is sent back to receive (quit included).
    if (!transmit && !m_keyed)
        return;
    const auto reply = command("set_ptt", {transmit ? "1" : "0"});
    // Key-down is recorded only when the daemon accepted it. A release clears m_keyed whatever the
    // reply, so a failed release is not sent again.
    if (!transmit || (reply && reply->ok()))
        m_keyed = transmit;
}

void HamlibDriver::toneFrequency(const Tone &tone)
{
    // The daemon takes the tone in tenths of a hertz.
    command("set_ctcss_tone", {QString::number(std::lround(tone.hz * 10))}, true);
}

void HamlibDriver::toneOn(const Tone &tone)
{
    toneFrequency(tone);
    const auto reply = command("set_func", {"TONE", "1"}, true);
    // Once a TONE switch-on has been accepted, m_toneOn stays true until toneOff, even if a later
    // switch-on fails.
    m_toneOn = m_toneOn || (reply && reply->ok());
}

void HamlibDriver::toneOff()
{
    // A tone the operator set on the radio is theirs to keep.
    if (std::exchange(m_toneOn, false))
        command("set_func", {"TONE", "0"}, true);
}

DialReading HamlibDriver::readDial(const QString &)
{
    DialReading reading;
    const auto reply = command("get_freq", {});
    // No reply, an error or an empty value gives an empty reading and no message; command() has
    // already told any error code.
    if (!reply || !reply->ok() || reply->values.isEmpty())
        return reading;
    bool ok = false;
    const double hz = reply->values.first().toDouble(&ok);
    if (!ok || hz <= 0) {
        tellUnreadable("get_freq");
        return reading;
    }
    // The daemon answers in Hz, so 145950000 becomes 145950 kHz before formatting.
    reading.receiveText = frequencyText(hz / 1000);
    return reading;
}

} // namespace velkora::radio
