#pragma once
// KorrMod.SQF: which side carries the Doppler correction, and what the second
// frequency line shows.

#include <QString>

namespace velkora::radio {

enum class CorrectionMode { UplinkAndDownlink = 0, Uplink = 1, Downlink = 2 };
enum class SecondLine { DopplerShift = 0, FrequencyAtSatellite = 1 };

struct CorrectionSettings {
    CorrectionMode mode = CorrectionMode::UplinkAndDownlink;
    SecondLine display = SecondLine::DopplerShift;

    static constexpr const char *kFileName = "KorrMod.SQF";

    // Throws platform::SettingsError for a missing file or line or a line that
    // is no number; a number outside the choices reads as the first choice.
    static CorrectionSettings read(const QString &dataFolder);
    void write(const QString &dataFolder) const;
};

// The status bar's text naming the mode.
QString correctionModeStatus(CorrectionMode mode);

} // namespace velkora::radio
