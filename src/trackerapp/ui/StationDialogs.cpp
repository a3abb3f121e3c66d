/*
 * Opens the CAT, correction mode, rotor and frequency-import dialogs of a main window, centring
 * each one only when the window asked for that. The CAT, mode and rotor dialogs are created on
 * first use, parented to the window and kept in members. The import dialog is made new each time
 * and deletes itself on close. Its callback reloads the radio's frequency table and refreshes the
 * CAT dialog if it is visible.
 */
#include "trackerapp/ui/StationDialogs.h"

#include "frequencydata/ui/FrequencyImportDialog.h"
#include "platform/SettingsFile.h"
#include "radio/ui/CatTuningDialog.h"
#include "radio/ui/CorrectionModeDialog.h"
#include "rotor/ui/RotorControlDialog.h"
#include "trackerapp/ui/CentredDialog.h"
#include "trackerapp/ui/RadioTuning.h"

namespace velkora::trackerapp {

StationDialogs::StationDialogs(TrackerApp &tracker, platform::DialogService &dialogs, RadioTuning &tuning,
                               QWidget &window, bool centred)
    : m_tracker(tracker), m_dialogs(dialogs), m_tuning(tuning), m_window(window), m_centred(centred)
{
}

void StationDialogs::place(QWidget &dialog)
{
    if (m_centred)
        centreOn(m_window, dialog);
}

void StationDialogs::openCat()
{
    if (!m_cat) {
        // Its hooks come from RadioTuning, so interval changes in the dialog reach the engine and
        // the window's tick.
        m_cat = new radio::CatTuningDialog(m_tracker.radio(), m_tuning.catDialogHooks(), &m_window);
        place(*m_cat);
    }
    // Refreshed on every open, not only on creation, so it shows the radio's current state.
    m_cat->refresh();
    m_cat->show();
}

void StationDialogs::openFrequencyImport()
{
    const tracker::TrackerSession &session = m_tracker.session();
    auto *dialog = new frequencydata::FrequencyImportDialog(
        session.folders.settingsRoot, session.folders.dataFolder,
        frequencydata::ImportCatalogue::from(session.elements),
        [this] {
            // A settings error while reloading only warns; the CAT refresh below still runs.
            try {
                m_tracker.radio().reloadFrequencyTable();
            } catch (const platform::SettingsError &error) {
                m_dialogs.warn(error.what());
            }
            if (m_cat && m_cat->isVisible())
                m_cat->refresh();
        },
        &m_window);
    dialog->setObjectName("frequencyImport");
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    place(*dialog);
    dialog->show();
}

void StationDialogs::openMode()
{
    if (!m_mode)
        m_mode = new radio::CorrectionModeDialog(m_tracker.radio(), &m_window);
    m_mode->refresh();
    // Unlike the CAT and rotor dialogs, the mode dialog is placed again on every open.
    place(*m_mode);
    m_mode->show();
}

void StationDialogs::openRotor()
{
    if (!m_rotor) {
        m_rotor = new rotor::RotorControlDialog(m_tracker.rotor(), m_tracker.session().folders.dataFolder, m_dialogs,
                                                m_tracker.edition().rotorDialog, &m_window);
        place(*m_rotor);
    }
    // Placed only when created, so later opens leave it where it was.
    m_rotor->open();
}

} // namespace velkora::trackerapp
