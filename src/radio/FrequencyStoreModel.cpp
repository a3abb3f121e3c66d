/*
 * Turns the window's store and restore actions into FrequencyStore calls. Each file operation runs
 * inside stored(), which turns a SettingsError into an error dialog. Only a store that succeeds
 * goes on to change the tuning state, the selected entry and the calibration.
 */
#include "radio/FrequencyStoreModel.h"

#include "radio/FrequencyStore.h"
#include "radio/RadioTexts.h"

#include "platform/SettingsFile.h"

namespace velkora::radio {

template <typename Store> bool FrequencyStoreModel::stored(Store store)
{
    try {
        return store();
    } catch (const platform::SettingsError &error) {
        m_dialogs.error(error.fileName() + ": " + error.reason());
        return false;
    }
}

void FrequencyStoreModel::storeFrequencyData()
{
    const ActiveFrequencies &active = m_selection.active();
    if (!active.found)
        return;
    DopplerEngine &engine = m_tuning.engine();
    TuningState &s = engine.state();
    // The dial value with the Doppler and the receive correction taken off. For example, a dial at
    // 145950.0 kHz with 2.5 kHz Doppler and a 0.3 kHz correction stores 145947.2.
    const double downlink = s.rxKHz - engine.receiveDoppler(active) - s.rxCorrection.kHz();
    const double uplink = s.txKHz - engine.transmitDoppler(active);
    const bool done = stored([&] {
        switch (radio::storeFrequencyData(m_dataFolder, active.entryIndex, downlink, uplink)) {
        case StoreResult::SsbOnly: m_dialogs.inform(texts::kSsbOnlyStore); return false;
        case StoreResult::EntryMissing: m_dialogs.error(texts::kEntryMissing); return false;
        case StoreResult::Stored: break;
        }
        return true;
    });
    if (!done)
        return;
    // Reached only when the file was written. A refused or failed store leaves the tuning state as
    // it was.
    s.passbandOffsetHz = 0;
    s.passbandOffsetKHz = 0;
    s.rxCorrection = {};
    s.lastSentReferenceKHz = 0;
    // The selection's entry gets the same values that were just written to the file.
    m_selection.setEntryFrequencies(downlink, uplink);
    finishStore();
}

void FrequencyStoreModel::storeUplinkCalibration()
{
    const ActiveFrequencies &active = m_selection.active();
    if (!active.found)
        return;
    // The calibration is held in Hz and the entry in kHz. For example, 435100.0 kHz with +1200 Hz
    // stores 435101.2.
    const double uplink =
        active.uplinkKHz + m_tuning.engine().uplinkCalibration(m_selection.satellite()).hz / 1000.0;
    const bool done = stored([&] {
        // storeUplink is called with ssbOnly false, so it never returns SsbOnly; any other result
        // means the entry is missing.
        if (storeUplink(m_dataFolder, active.entryIndex, uplink) == StoreResult::Stored)
            return true;
        m_dialogs.error(texts::kEntryMissing);
        return false;
    });
    if (!done)
        return;
    m_selection.setEntryUplink(uplink);
    finishStore();
}

void FrequencyStoreModel::finishStore()
{
    // The calibration now lives in the entry.
    m_tuning.engine().clearUplinkCalibration(m_selection.satellite());
    // Both stores reach here only after their file write and their selection update.
    m_tuning.report(PanelEvent::CorrectionsChanged);
    m_tuning.publishPanel();
    m_dialogs.inform(texts::kStored);
}

void FrequencyStoreModel::restoreFrequencyData()
{
    const bool done = stored([this] {
        radio::restoreFrequencyData(m_dataFolder);
        return true;
    });
    if (done)
        m_dialogs.inform(texts::kRestored);
}

} // namespace velkora::radio
