#pragma once
// Kenwood CAT sequences: the TS-2000 (satellite mode, main and sub band, FB
// for the uplink), the TS-790 (the "DC" command chooses the band "FA" sets)
// and "Others" (VFO A only).

#include "radio/CatLink.h"
#include "radio/KenwoodCommands.h"
#include "radio/RadioConfig.h"
#include "radio/RadioDriver.h"

namespace velkora::radio {

class KenwoodDriver : public RadioDriver {
public:
    KenwoodDriver(CatLink &link, const RadioConfig &config, bool satelliteMode);

    ModeFamily modeFamily() const override { return ModeFamily::IcomKenwood; }
    bool singleReceiver() const override { return false; }
    bool readBackSubtractsReceiveCorrection() const override { return true; }
    QString frequencyText(double kHz) const override { return kenwood::frequencyText(kHz, ts790()); }
    bool carries(double kHz) const override { return kenwood::carries(kHz); }

    void afterOpen() override;
    void catOn() override;
    void catOff() override {}
    void satelliteModeOff() override;
    void useBand(BandConfig) override {}
    void bandCheck(double downlinkAtRadioKHz) override;
    void setPrimingInputs(bool passbandTuning, const QString &transponder) override;
    void primeModes(const ModePair &modes, bool hasUplink) override;
    bool transmitting() override { return false; }
    SendResult send(const SendRequest &request) override;
    void toneOn(const Tone &tone) override;
    void toneFrequency(const Tone &tone) override;
    void toneOff() override;
    void toneSwitchedOff() override;
    void setTransmit(bool transmit) override;
    DialReading readDial(const QString &transponder) override;
    void closeDown(tracker::QuitPath path, bool catOn) override;

protected:
    bool ts790() const { return m_params.model == "TS-790"; }
    bool ts2000() const { return m_params.model == "TS-2000"; }
    void sendWithDelay(const QByteArray &text);
    void selectSide(bool transmitSide);
    void sendMode(const QString &mode, char &digit);
    void sendFrequency(kenwood::Vfo vfo, double kHz);
    std::optional<QString> readVfoA(int delays);
    // The TS-790 takes tone commands on its transmit band, between "DC0;" and "DC1;".
    template <typename Commands> void onTransmitBand(Commands commands);
    bool hasTones() const { return ts2000() || ts790(); }

    CatLink &m_link;
    KenwoodParameters m_params;
    bool m_satelliteMode;
    bool m_hasRadio2;
    kenwood::SideStrings m_sides;
    bool m_passbandTuning = false;
    QString m_transponder;
    bool m_onTransmitSide = false;
    char m_downlinkDigit = kenwood::kFmDigit, m_uplinkDigit = kenwood::kFmDigit;
};

// A Kenwood as radio 2: the uplink with "FA" on its own port, its
// mode with "MD" and "FW"; it always counts as receiving.
class KenwoodUplinkDriver final : public KenwoodDriver {
public:
    using KenwoodDriver::KenwoodDriver;

    void afterOpen() override;
    void catOn() override {}
    void satelliteModeOff() override {}
    void bandCheck(double) override {}
    void primeModes(const ModePair &modes, bool hasUplink) override;
    SendResult send(const SendRequest &request) override;
    void setTransmit(bool transmit) override;
    DialReading readDial(const QString &) override { return {}; }
    bool reportsDial() const override { return false; }
    void closeDown(tracker::QuitPath, bool) override {}
};

} // namespace velkora::radio
