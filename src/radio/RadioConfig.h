#pragma once
// Radio 1's configuration: brand, the brand's parameter file, the port lines.
// Read at start-up, written by the Radio Setup dialog, in force after a restart.

#include <QString>

#include <cstdint>
#include <vector>

namespace velkora::radio {

enum class Brand { None, Yaesu, Icom, Kenwood, Hamlib };

struct YaesuParameters {
    int receiveOpcode = 0x11;
    int transmitOpcode = 0x21;
    int baudRate = 4800;
    QString model = "FT-847";
    static constexpr const char *kFileName = "YaesuPar.SQF";
};

struct KenwoodParameters {
    QString model = "TS-2000";
    int baudRate = 9600;
    char satelliteMemory = '0';
    bool trace = false;
    static constexpr const char *kFileName = "KenwoodPar.SQF";
};

struct IcomAddressPair {
    std::uint8_t rx = 0x60;
    std::uint8_t tx = 0x60;
    bool operator==(const IcomAddressPair &) const = default;
};

struct IcomParameters {
    int baudRate = 19200;
    std::vector<IcomAddressPair> addressPairs{IcomAddressPair{}};
    QString model = "IC-910H";
    std::uint8_t subCode = 0xD1;   // transmit band
    std::uint8_t mainCode = 0xD0;  // receive band
    static constexpr const char *kFileName = "IcomPar.SQF";
    static constexpr const char *kNameFileName = "IcomName.SQF";

    bool singleReceiver() const { return model == "IC-706MKIIG" || model == "IC-7000"; }
    bool satelliteRadio() const { return model == "IC-910H" || newerSatelliteRadio(); }
    // The IC-9100 and the IC-9700: satellite mode by 16 5A, data mode by 1A 06.
    bool newerSatelliteRadio() const { return model == "IC-9100" || model == "IC-9700"; }
};

// A radio behind Hamlib's network daemon rigctld.
struct HamlibRigParameters {
    QString address = "localhost:4532"; // HOST:PORT
    static constexpr const char *kFileName = "HamlibRig.SQF";
};

struct RadioConfig {
    Brand brand = Brand::None;
    bool rtsHigh = false, dtrHigh = false;             // radio 1
    bool rtsHighRadio2 = false, dtrHighRadio2 = false; // kept for the file
    YaesuParameters yaesu;
    KenwoodParameters kenwood;
    IcomParameters icom;
    HamlibRigParameters hamlib;
    // Radio 2 is configured elsewhere; these say whether one is in use.
    bool hasRadio2 = false;
    bool autoRxTxChange = false;

    static constexpr const char *kTrxFile = "TRX.SQF";
    static constexpr const char *kRtsFile = "RTS12.SQF";
    static constexpr const char *kRadio2File = "Radio2/TRX_Semi.SQF";

    // Each reader takes the file's full path and throws platform::SettingsError
    // on a missing file or a value it cannot read.
    void readBrand(const QString &path);
    void readLines(const QString &path);
    void readYaesu(const QString &path);
    void readIcom(const QString &path);
    void readIcomName(const QString &path);
    void readKenwood(const QString &path);
    void readHamlib(const QString &path);
    // Radio2/TRX_Semi.SQF: whether a second radio is in use, and the automatic RX/TX change.
    void readRadio2(const QString &path);

    // Writes TRX.SQF, RTS12.SQF and the brand's parameter files into the data folder.
    void write(const QString &dataFolder) const;
    // The Yaesu and Kenwood parameter files, in the layout their readers take.
    void writeYaesu(const QString &path) const;
    void writeKenwood(const QString &path) const;

    // The serial link: the brand's baud rate, with the TS-790 and FT-736R
    // always at 4800 baud and 2 stop bits.
    int baudRate() const;
    int stopBits() const;
    bool yaesuSingleReceiver() const;
    // The "&Sat mode off" menu: off for the ICOM models other than the
    // IC-910H and IC-9100, the Kenwood models other than the TS-2000 and
    // the FT-736R; on otherwise.
    bool satelliteModeOffOffered() const;
};

QString brandName(Brand brand);
// "$1E" style hex byte; nothing for anything else.
bool parseHexByte(const QString &text, std::uint8_t &value);
QString hexByteText(std::uint8_t value); // "$1E"

// Defaults the Radio Setup dialog writes when a model is chosen.
void applyYaesuModelDefaults(YaesuParameters &yaesu);
void applyIcomModelDefaults(IcomParameters &icom);

} // namespace velkora::radio
