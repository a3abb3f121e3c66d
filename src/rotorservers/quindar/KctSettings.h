#pragma once
// Quindar's files in KCT/: KCTIni2.SQF (16 values, each followed by ";"),
// IcomAddresses.SQF and the calibration KCTBin.SQF; and what it reads of the
// tracker's files in the base folder.

#include "rotorservers/RotorOptions.h"

#include <QString>

namespace velkora::rotorservers::quindar {

struct SerialSetting {
    int baud = 9600;  // 1200, 4800 or 9600
    char parity = 'N'; // N, E, O
    int dataBits = 8;  // 7 or 8
    int stopBits = 1;  // 1 or 2
};

inline constexpr unsigned kLowestBase = 0x100;
inline constexpr unsigned kHighestBase = 0xFFF8;

struct KctSettings {
    QString family = "Yaesu"; // "Yaesu", "Icom" or "Kenwood"
    unsigned base = 0x3E0;
    char rxPort = 'A';
    char txPort = 'A';
    int adDelayMs = 30;
    int verticalDeadBand = 3;   // as loaded: the file's value + 1
    int horizontalDeadBand = 3;
    int bytePause = 0;          // milliseconds added to one character time
    SerialSetting portA;
    SerialSetting portB;

    static constexpr const char *kFileName = "KCTIni2.SQF";
    // Throws platform::SettingsError naming the file and the value.
    static KctSettings read(const QString &folder);
    void write(const QString &folder) const;
};

struct IcomAddresses {
    int rx = 0x60;
    int tx = 0x60;
    static IcomAddresses read(const QString &folder);
    void write(const QString &folder) const;
};

struct KctCalibration {
    int elevationZero = 0;
    int elevationEnd = 0;
    int azimuthZero = 0;
    int azimuthEnd = 0;
    static constexpr const char *kFileName = "KCTBin.SQF";
    static KctCalibration read(const QString &folder);
    void write(const QString &folder) const;
};

// The rotor options and what the CAT topic needs of the tracker's settings.
struct TrackerOptions : RotorOptions {
    int catDelayMs = 0;
    int yaesuRxOpcode = 0x11;
    int yaesuTxOpcode = 0x21;
    // Also SatIni.SQF line 6 and YaesuPar.SQF; throws platform::SettingsError.
    static TrackerOptions read(const QString &baseFolder);
};

// "$3E0" or "3E0"; false for no hex number.
bool parseHex(const QString &text, unsigned &value);
// The setup's base address (hexadecimal, without "$"): empty when it is
// usable, else the message; the PC's own devices live at the low addresses.
QString baseAddressProblem(const QString &text, unsigned &base);

} // namespace velkora::rotorservers::quindar
