#pragma once
// Radio 2's configuration: brand, port and automatic RX/TX change
// from Radio2/TRX_Semi.SQF and the brand's parameter file of the Radio2
// folder. Radio 2 transmits the uplink on a port of its own; its driver is
// built from the same classes as radio 1's, from the RadioConfig made here.

#include "radio/RadioConfig.h"

namespace velkora::radio {

struct SecondRadio {
    static constexpr const char *kYaesuFile = "Radio2/YaesuParSemi.SQF";
    static constexpr const char *kKenwoodFile = "Radio2/KenwoodParSemi.SQF";
    static constexpr const char *kIcomFile = "Radio2/IcomParSemi.SQF";
    static constexpr const char *kIcomNameFile = "Radio2/IcomNameSemi.SQF";

    Brand brand = Brand::None;
    int portNumber = 0;
    bool autoRxTxChange = false;
    // Radio 2's parameters in radio 1's layout; the brand and the RTS and DTR
    // lines (RTS12.SQF lines 2 and 4) are radio 2's.
    RadioConfig radio;

    bool configured() const { return brand != Brand::None; }
    // Each reader takes the file's full path and throws platform::SettingsError.
    void readTrx(const QString &path);
    void readYaesu(const QString &path) { radio.readYaesu(path); }
    void readKenwood(const QString &path) { radio.readKenwood(path); }
    // IcomParSemi.SQF: baud rate, "$" + two hex digits (the radio's address).
    void readIcom(const QString &path);
    // IcomNameSemi.SQF: the model; its band codes are the model's defaults.
    void readIcomName(const QString &path);

    // The configuration radio 2's driver and port are made from.
    RadioConfig driverConfig(const RadioConfig &radio1) const;

    // What the Radio2 folder holds, for the Radio Setup dialog: a file that is
    // missing or does not read leaves its values at their defaults.
    static SecondRadio stored(const QString &dataFolder);
    // Writes TRX_Semi.SQF and the brand's parameter file (an ICOM's two) into
    // the Radio2 folder of the data folder.
    void write(const QString &dataFolder) const;
};

} // namespace velkora::radio
