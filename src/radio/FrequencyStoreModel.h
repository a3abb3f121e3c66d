#pragma once
// What the "Change & Store Frequency Data" window does: the present tuning
// written into the main satellite's Doppler.SQF entry, the uplink
// calibration written into its uplink, or the previous Doppler.SQF restored.

#include "radio/DopplerTuning.h"
#include "radio/EntrySelection.h"

#include "platform/DialogService.h"

namespace velkora::radio {

class FrequencyStoreModel {
public:
    FrequencyStoreModel(const QString &dataFolder, platform::DialogService &dialogs, DopplerTuning &tuning,
                        EntrySelection &selection)
        : m_dataFolder(dataFolder), m_dialogs(dialogs), m_tuning(tuning), m_selection(selection)
    {
    }

    // The offset, the receive correction and the uplink calibration go into
    // the entry, so each returns to 0 and the tuning stays where it is.
    void storeFrequencyData();
    void storeUplinkCalibration();
    void restoreFrequencyData();

private:
    // Runs a store; a file that cannot be written is told and false returned.
    template <typename Store> bool stored(Store store);
    void finishStore();

    const QString &m_dataFolder;
    platform::DialogService &m_dialogs;
    DopplerTuning &m_tuning;
    EntrySelection &m_selection;
};

} // namespace velkora::radio
