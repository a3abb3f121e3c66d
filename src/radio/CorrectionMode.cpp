#include "radio/CorrectionMode.h"

#include "platform/SettingsFile.h"

namespace velkora::radio {

CorrectionSettings CorrectionSettings::read(const QString &dataFolder)
{
    const QString path = dataFolder + kFileName;
    platform::SettingsReader reader(path);
    const int mode = reader.integer();
    const int display = reader.integer();
    // Another value is no reason to stop: it works as the first choice.
    return {mode >= 0 && mode <= 2 ? CorrectionMode(mode) : CorrectionMode::UplinkAndDownlink,
            display == 1 ? SecondLine::FrequencyAtSatellite : SecondLine::DopplerShift};
}

void CorrectionSettings::write(const QString &dataFolder) const
{
    platform::SettingsWriter(dataFolder + kFileName).integer(int(mode)).integer(int(display)).commit();
}

QString correctionModeStatus(CorrectionMode mode)
{
    switch (mode) {
    case CorrectionMode::UplinkAndDownlink: return " Doppl.Corr.: Upl/Dwnl";
    case CorrectionMode::Uplink: return " Doppl.Corr.: Uplink";
    case CorrectionMode::Downlink: return " Doppl.Corr.: Downlink";
    }
    return {};
}

} // namespace velkora::radio
