#pragma once
// A radio behind Hamlib's network daemon rigctld: the receive frequency on the
// daemon's current VFO, the transmit frequency on its split (TX) VFO, modes
// with the passband left to the radio, PTT and the dial read-back. Nothing is
// sent at CAT off or at close-down, and PTT and tone are switched off only
// when the tracker switched them on: the radio stays as it is.

#include "platform/hamlib/HamlibSession.h"
#include "radio/RadioDriver.h"

#include <functional>
#include <set>

namespace velkora::radio {

class HamlibDriver : public RadioDriver {
public:
    using Report = std::function<void(const QString &text)>;
    // waitMs bounds each connect and reply. tell: a fault the user hears of
    // once; lost: no connection (could not connect, broke, went silent), CAT is
    // to go off; the daemon is then tried again every few seconds, and the
    // next CAT on connects again too. rejoined: a lost daemon answers again.
    HamlibDriver(const platform::hamlib::Address &address, int waitMs, bool satelliteMode, Report tell, Report lost,
                 std::function<void()> rejoined);

    ModeFamily modeFamily() const override { return ModeFamily::Yaesu; } // PKT is packet FM here too
    bool singleReceiver() const override { return false; }
    bool readBackSubtractsReceiveCorrection() const override { return false; }
    QString frequencyText(double kHz) const override;
    bool carries(double kHz) const override { return kHz > 0; }

    void afterOpen() override {}
    void catOn() override;
    void catOff() override {}
    void satelliteModeOff() override;
    // A new entry: its refused frequency is told again.
    void useBand(BandConfig) override { m_refusalTold = false; }
    void bandCheck(double) override {}
    void primeModes(const ModePair &modes, bool hasUplink) override;
    bool transmitting() override { return false; }
    SendResult send(const SendRequest &request) override;
    void setTransmit(bool transmit) override;
    // The sub-tone as the daemon's CTCSS tone and TONE function, where the radio has them.
    void toneOn(const Tone &tone) override;
    void toneFrequency(const Tone &tone) override;
    void toneOff() override;
    DialReading readDial(const QString &transponder) override;
    void closeDown(tracker::QuitPath, bool) override { m_session.close(); }

    bool connected() const { return m_session.isOpen(); }
    // The one line that says the daemon is back, and whether CAT control went on with it.
    QString rejoinedText(bool catOn) const;

private:
    // One command; nothing when no usable reply came (the fault told or the connection given up).
    std::optional<platform::hamlib::Reply> command(const QString &name, const QStringList &arguments,
                                                   bool optional = false);
    std::optional<Acknowledgement> sendFrequency(const QString &name, double kHz);
    void tellOnce(const QString &kind, const QString &text);
    void tellUnreadable(const QString &command);

    bool m_satelliteMode;
    Report m_tell, m_lost;
    std::set<QString> m_told; // fault kinds already told
    bool m_refusalTold = false;
    // What the tracker switched on and has to switch off again.
    bool m_keyed = false;
    bool m_toneOn = false;
    platform::hamlib::Session m_session; // last: its reports use the members above
};

// The daemon's mode name of a mode word; nothing for a word it has no mode for.
std::optional<QString> hamlibMode(const QString &mode);

} // namespace velkora::radio
