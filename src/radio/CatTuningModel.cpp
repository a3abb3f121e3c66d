#include "radio/CatTuningModel.h"

#include "radio/NumberFormat.h"
#include "radio/RadioFiles.h"
#include "radio/RadioTexts.h"

#include "platform/SettingsFile.h"

#include <algorithm>
#include <cmath>

namespace velkora::radio {

namespace {

bool fmUplink(const ActiveFrequencies &active) { return active.uplinkMode == "FM" || active.uplinkMode == "FMN"; }

} // namespace

bool validManualFrequency(const QString &text, double &kHz)
{
    if (!platform::parseReal(text.trimmed(), kHz))
        return false;
    return (kHz > 143999.999 && kHz < 146000) || (kHz > 429999.999 && kHz < 440000) ||
           (kHz > 1259999.999 && kHz < 1300000);
}

void CatTuningModel::chooseEntry(int row)
{
    m_tuning.chooseEntry(row);
    m_tuning.publishPanel();
}

double CatTuningModel::intervalHz(bool fm) const
{
    const TuningState &s = m_tuning.engine().state();
    return fm ? s.intervalFmHz : s.intervalSsbHz;
}

int CatTuningModel::calibrationHz() const
{
    return m_tuning.engine().uplinkCalibration(m_selection.calibrationSatellite()).hz;
}

bool CatTuningModel::uplinkCalibrationTitle() const
{
    return m_tuning.engine().state().passbandTuning || !isFmClass(m_selection.active().uplinkMode);
}

void CatTuningModel::changeInterval(bool fm, int deltaHz)
{
    TuningState &s = m_tuning.engine().state();
    double &interval = fm ? s.intervalFmHz : s.intervalSsbHz;
    interval = std::max(0.0, interval + deltaHz);
    s.activeIntervalHz = interval;
}

void CatTuningModel::storeInterval(bool fm) const
{
    platform::SettingsWriter(m_session.folders.dataFolder + RadioFiles::intervalFile(fm))
        .text(formatExponent(intervalHz(fm)))
        .commit();
}

void CatTuningModel::changeUplinkCalibration(int deltaHz)
{
    m_tuning.changeUplinkCalibration(deltaHz);
    m_tuning.publishPanel();
}

void CatTuningModel::changeReceiveCorrection(int deltaHz)
{
    m_tuning.changeReceiveCorrection(deltaHz);
    m_tuning.publishPanel();
}

void CatTuningModel::executeManualFrequency(const QString &rx, const QString &tx, bool txEdited)
{
    double rxKHz = 0, txKHz = 0;
    if (!validManualFrequency(rx, rxKHz)) {
        m_dialogs.inform(texts::kInvalidRx);
        return;
    }
    if (txEdited && !validManualFrequency(tx, txKHz)) {
        m_dialogs.inform(texts::kInvalidTx);
        return;
    }
    m_tuning.sendManualFrequencies(rxKHz, txKHz);
    m_tuning.publishPanel();
}

bool CatTuningModel::needsCat()
{
    if (catOn() && m_ports.portOpen())
        return false;
    m_dialogs.inform(texts::kNeedsCat);
    return true;
}

bool CatTuningModel::mayOpenCalibration()
{
    if (needsCat())
        return false;
    if (fmUplink(m_selection.active())) {
        m_dialogs.inform(texts::kSsbOnlyWindow);
        return false;
    }
    return true;
}

void CatTuningModel::correctActualDeviation()
{
    if (fmUplink(m_selection.active())) {
        m_dialogs.inform(texts::kSsbOnlyStore);
        return;
    }
    if (needsCat())
        return;
    const double offsetKHz = m_tuning.engine().state().passbandOffsetKHz;
    if (std::fabs(offsetKHz) < 0.01)
        return;
    m_selection.calibrateMainSatellite();
    // One stepper step per unit: the calibration moves by the offset truncated to 10 Hz.
    const int tensOfHz = int(std::fabs(offsetKHz) * 100 + 1e-9);
    const int sign = offsetKHz < 0 ? -1 : 1;
    for (const int stepHz : {10, 100, 1000}) {
        const int count = stepHz == 1000 ? tensOfHz / 100 : stepHz == 100 ? (tensOfHz / 10) % 10 : tensOfHz % 10;
        m_tuning.changeUplinkCalibration(sign * count * stepHz);
    }
    m_tuning.publishPanel();
}

} // namespace velkora::radio
