#pragma once
// ICOM CI-V sequences: band selection, frequencies, modes, read-back, for the
// satellite radios (main and sub band) and the single-receiver models (VFO A/B).

#include "radio/CatLink.h"
#include "radio/RadioConfig.h"
#include "radio/RadioDriver.h"

namespace velkora::radio {

class IcomDriver : public RadioDriver {
public:
    IcomDriver(CatLink &link, const RadioConfig &config, bool satelliteMode);

    ModeFamily modeFamily() const override { return ModeFamily::IcomKenwood; }
    bool singleReceiver() const override { return m_params.singleReceiver(); }
    bool readBackSubtractsReceiveCorrection() const override { return false; }
    QString frequencyText(double kHz) const override;
    bool carries(double kHz) const override;

    void afterOpen() override;
    void catOn() override;
    void catOff() override {}
    void satelliteModeOff() override;
    void useBand(BandConfig band) override;
    void bandCheck(double downlinkAtRadioKHz) override;
    void primeModes(const ModePair &modes, bool hasUplink) override;
    bool transmitting() override;
    SendResult send(const SendRequest &request) override;
    void toneOn(const Tone &tone) override;
    void toneFrequency(const Tone &tone) override { toneOn(tone); }
    void toneOff() override;
    void setTransmit(bool transmit) override;
    DialReading readDial(const QString &transponder) override;
    void closeDown(tracker::QuitPath path, bool catOn) override;

    // The Mode dialog's address pair; the band configuration then decides the roles.
    void setAddressPair(const IcomAddressPair &pair);
    std::uint8_t receiveAddress() const { return m_rx; }
    std::uint8_t transmitAddress() const { return m_tx; }

protected:
    bool oneRadio() const { return m_pair.rx == m_pair.tx; }
    void command(std::uint8_t address, const QByteArray &bytes);
    void selectReceiveSide();
    void selectTransmitSide();
    Acknowledgement sendFrequency(std::uint8_t address, double kHz);
    // Selects the receive side and lets its answer pass.
    void settleOnReceiveSide(int delays);
    void sendMode(std::uint8_t address, const QString &mode, QByteArray &built);
    void satelliteMode(bool on);
    QByteArray query(const QByteArray &bytes, int moreThan);
    // IC-910H, IC-9100, IC-9700, IC-706MKIIG and IC-7000 have tones; the
    // IC-9100 and IC-9700 take three bytes of tone frequency, the others two.
    bool hasTones() const;
    void sendToneFrequency(const Tone &tone);
    void switchTone(bool on);
    // Tone commands go to the transmit band (VFO B), or only to the transmit
    // address with two radios on one interface.
    template <typename Commands> void onTransmitSide(Commands commands);

    CatLink &m_link;
    IcomParameters m_params;
    bool m_satelliteMode;
    bool m_hasRadio2;
    bool m_autoRxTxChange;
    IcomAddressPair m_pair;
    BandConfig m_band = BandConfig::VU;
    std::uint8_t m_rx, m_tx;
    QByteArray m_downlinkMode, m_uplinkMode; // last built, FM at first
    int m_lastModeCode = -1;
    bool m_transmissionSeen = false;
    std::optional<Tone> m_toneOn; // the tone switched on, if any
};

// An ICOM as radio 2: the uplink and its mode with radio 2's own
// address on its own port; never asked for its TX state or dial. An IC-821H
// or IC-820H has its bands checked.
class IcomUplinkDriver final : public IcomDriver {
public:
    using IcomDriver::IcomDriver;

    bool singleReceiver() const override { return false; }
    void afterOpen() override {}
    void catOn() override {}
    void satelliteModeOff() override {}
    void useBand(BandConfig) override {}
    void bandCheck(double uplinkAtRadioKHz) override;
    void primeModes(const ModePair &modes, bool hasUplink) override;
    bool transmitting() override { return false; }
    SendResult send(const SendRequest &request) override;
    DialReading readDial(const QString &) override { return {}; }
    bool reportsDial() const override { return false; }
    void closeDown(tracker::QuitPath, bool) override {}
};

} // namespace velkora::radio
