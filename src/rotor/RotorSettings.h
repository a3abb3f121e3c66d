#pragma once
// The steering options of the rotor: update mode, corrections, flip and
// 450-degree options, decimals and the park position, each group in its own
// small settings file of the data folder.

#include <QString>

namespace velkora::rotor {

enum class UpdateMode { Interval, PositionChange };   // 'i' / 'w'
enum class AzimuthRule { Constant, GainRelated };     // 'k' / 'g'

struct RotorSettings {
    UpdateMode mode = UpdateMode::Interval;
    double updateInterval = 10;   // seconds
    double minimumChange = 5;     // degrees
    AzimuthRule rule = AzimuthRule::Constant;
    bool flip = false;            // 180 degrees of elevation
    bool rotor450 = false;        // azimuth rotor turns 450 degrees
    int decimals = 0;             // 0..2
    double elevationCorrection = 0;
    double azimuthCorrection = 0;
    bool autoPark = false;
    int parkAzimuth = 180;
    int parkElevation = 0;

    // Flip mode and a southern turning point both rule out the 450-degree option.
    void applyInvariants(char turningPoint);

    // Each reader throws platform::SettingsError naming its file.
    void readFlip(const QString &dataFolder);
    void readPark(const QString &dataFolder);
    void readParkPosition(const QString &dataFolder);
    void readCorrections(const QString &dataFolder);
    void readDecimals(const QString &dataFolder);
    void readUpdateOptions(const QString &dataFolder);

    void writeFlip(const QString &dataFolder) const;
    void writePark(const QString &dataFolder) const;
    void writeParkPosition(const QString &dataFolder) const;
    void writeCorrections(const QString &dataFolder) const;
    void writeDecimals(const QString &dataFolder) const;
    // Line 5 mirrors the rotor-server use of SatStart.SQF.
    void writeUpdateOptions(const QString &dataFolder, bool useRotorServer) const;
};

// SatIni.SQF keeps whole-number copies of the corrections on lines 11
// (azimuth) and 12 (elevation); every other line stays as it stands.
void writeCorrectionsToStation(const QString &dataFolder, double azimuthCorrection, double elevationCorrection);

inline constexpr const char *kFlipFile = "Flip.SQF";
inline constexpr const char *kParkFile = "Park.SQF";
inline constexpr const char *kParkPositionFile = "ParkPos.SQF";
inline constexpr const char *kCorrectionsFile = "AntKorr.SQF";
inline constexpr const char *kDecimalsFile = "Decimals.SQF";
inline constexpr const char *kUpdateOptionsFile = "MorRotOpt.SQF";
inline constexpr const char *kStationFile = "SatIni.SQF";

} // namespace velkora::rotor
