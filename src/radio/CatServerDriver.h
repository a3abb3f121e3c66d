#pragma once
// CAT through the KCT CAT server: text macros on the server link instead of
// bytes on a port. The link itself belongs to whoever started the server.

#include "platform/Waiter.h"
#include "radio/RadioDriver.h"

#include <functional>

namespace velkora::radio {

class CatServerDriver : public RadioDriver {
public:
    using Macro = std::function<void(const QString &)>;
    // family: the brand's FM class rules hold on this route as well.
    CatServerDriver(Macro execute, platform::Waiter &waiter, int catDelayMs, ModeFamily family);

    ModeFamily modeFamily() const override { return m_family; }
    bool singleReceiver() const override { return false; }
    bool readBackSubtractsReceiveCorrection() const override { return false; }
    QString frequencyText(double kHz) const override;
    // The macro's text carries any frequency.
    bool carries(double) const override { return true; }

    void afterOpen() override {}
    void catOn() override { macro("RaOpen"); }
    void catOff() override { macro("RaClose"); }
    void satelliteModeOff() override {}
    void useBand(BandConfig) override {}
    void bandCheck(double) override {}
    void primeModes(const ModePair &modes, bool hasUplink) override;
    bool transmitting() override { return false; }
    // "SF" + receive, and " " + transmit when there is one.
    SendResult send(const SendRequest &request) override;
    // The server has no transmit macro; the RX/TX switch only reaches a radio on a port.
    void setTransmit(bool) override {}
    DialReading readDial(const QString &) override { return {}; }
    void closeDown(tracker::QuitPath, bool) override {}
    // Shutdown: "Close", then one second for the server to let go.
    void close();

private:
    void macro(const QString &text);

    Macro m_execute;
    platform::Waiter &m_waiter;
    int m_delayMs;
    ModeFamily m_family;
};

} // namespace velkora::radio
