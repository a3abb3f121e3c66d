#pragma once
// Yaesu CAT sequences: the satellite radios FT-847 and FT-736R (receive and
// transmit VFOs of their own) and the single-receiver FT-817, FT-857 and
// FT-897 (VFO A receives, VFO B transmits).

#include "radio/CatLink.h"
#include "radio/RadioConfig.h"
#include "radio/RadioDriver.h"
#include "radio/YaesuCommands.h"

namespace velkora::radio {

class YaesuDriver : public RadioDriver {
public:
    YaesuDriver(CatLink &link, const RadioConfig &config, bool satelliteMode);

    ModeFamily modeFamily() const override { return ModeFamily::Yaesu; }
    bool singleReceiver() const override { return yaesu::singleReceiver(m_params.model); }
    bool readBackSubtractsReceiveCorrection() const override { return singleReceiver(); }
    QString frequencyText(double kHz) const override;
    bool carries(double kHz) const override { return yaesu::carries(kHz); }

    void afterOpen() override {}
    void catOn() override;
    void catOff() override;
    void satelliteModeOff() override;
    void useBand(BandConfig) override {}
    void bandCheck(double) override {}
    void primeModes(const ModePair &modes, bool hasUplink) override;
    bool primingRestartsSendCounter() const override { return singleReceiver() && !m_hasRadio2; }
    bool transmitting() override;
    SendResult send(const SendRequest &request) override;
    void toneOn(const Tone &tone) override;
    void toneFrequency(const Tone &tone) override;
    void toneOff() override;
    bool escapeSwapsVfos() const override { return singleReceiver(); }
    void swapVfos() override { toggleVfo(); }
    void setTransmit(bool transmit) override;
    bool hasKeyboardPtt() const override { return true; }
    void keyboardPtt(bool transmit) override;
    DialReading readDial(const QString &transponder) override;
    std::optional<QString> readTransmitDial() override;
    bool reportsDial() const override { return m_params.model != "FT-736R"; }
    void closeDown(tracker::QuitPath path, bool catOn) override;

protected:
    bool dualReceiver() const { return !singleReceiver(); }
    // A dual-receiver radio without satellite mode tunes both sides on one
    // VFO: only its receive side is sent then.
    bool oneVfo() const { return dualReceiver() && !m_satelliteMode; }
    std::optional<yaesu::Reading> readVfo(std::uint8_t opcode);
    void sendCommand(std::uint8_t opcode);
    void sendMode(const QString &mode, std::uint8_t &code, std::uint8_t opcode);
    void sendFrequency(double kHz, std::uint8_t opcode);
    void toggleVfo();
    // The single-receiver models set their tone on VFO B, between two toggles.
    template <typename Commands> void onTransmitVfo(Commands commands);

    CatLink &m_link;
    YaesuParameters m_params;
    bool m_satelliteMode;
    bool m_hasRadio2;
    yaesu::Opcodes m_frequencyOpcodes, m_modeOpcodes;
    std::uint8_t m_downlinkCode, m_uplinkCode; // last set; FM at first
    bool m_transmissionSeen = false;
};

// A Yaesu as radio 2: it transmits the uplink on its own port,
// with the frequency opcode of its file and the mode opcode 07; it is never
// read back and reports its TX state on F7 (not the FT-736R).
class YaesuUplinkDriver final : public YaesuDriver {
public:
    using YaesuDriver::YaesuDriver;

    bool singleReceiver() const override { return false; }
    void afterOpen() override;
    void catOn() override {}
    void catOff() override {}
    void satelliteModeOff() override {}
    void primeModes(const ModePair &modes, bool hasUplink) override;
    bool transmitting() override;
    SendResult send(const SendRequest &request) override;
    void toneOn(const Tone &tone) override;
    void toneFrequency(const Tone &tone) override;
    void toneOff() override;
    DialReading readDial(const QString &) override { return {}; }
    std::optional<QString> readTransmitDial() override { return std::nullopt; }
    bool reportsDial() const override { return false; }
    void closeDown(tracker::QuitPath, bool) override {}
};

} // namespace velkora::radio
