#pragma once
// The CAT, correction mode and rotor dialogs of a main window, each made when
// first opened and kept; the map window centres them on itself.

#include "trackerapp/TrackerApp.h"

class QWidget;

namespace velkora::radio {
class CatTuningDialog;
class CorrectionModeDialog;
}
namespace velkora::rotor {
class RotorControlDialog;
}

namespace velkora::trackerapp {

class RadioTuning;

class StationDialogs {
public:
    StationDialogs(TrackerApp &tracker, platform::DialogService &dialogs, RadioTuning &tuning, QWidget &window,
                   bool centred);

    void openCat();
    void openMode();
    void openRotor();
    // "Update frequency data" for the satellites of the current element file;
    // after a write the radio reads Doppler.SQF again and an open CAT dialog
    // lists the new entries.
    void openFrequencyImport();

private:
    void place(QWidget &dialog);

    TrackerApp &m_tracker;
    platform::DialogService &m_dialogs;
    RadioTuning &m_tuning;
    QWidget &m_window;
    bool m_centred;
    radio::CatTuningDialog *m_cat = nullptr;
    radio::CorrectionModeDialog *m_mode = nullptr;
    rotor::RotorControlDialog *m_rotor = nullptr;
};

} // namespace velkora::trackerapp
