#pragma once
// What the "CAT Tuning" dialog does: choosing the satellite's frequency entry,
// the retune intervals, the uplink calibration and receive correction, manual
// frequencies and turning a passband offset into a calibration.

#include "radio/DopplerTuning.h"
#include "radio/EntrySelection.h"
#include "radio/RadioPorts.h"

#include "platform/DialogService.h"
#include "tracker/TrackerSession.h"

#include <QStringList>

namespace velkora::radio {

// Manual frequencies: 144000 ... < 146000, 430000 ... < 440000 or 1260000 ... < 1300000 kHz.
bool validManualFrequency(const QString &text, double &kHz);

class CatTuningModel {
public:
    CatTuningModel(const tracker::TrackerSession &session, platform::DialogService &dialogs, DopplerTuning &tuning,
                   EntrySelection &selection, const RadioPorts &ports)
        : m_session(session), m_dialogs(dialogs), m_tuning(tuning), m_selection(selection), m_ports(ports)
    {
    }

    // On opening, and at a new main satellite while open: the calibration
    // steps apply to the main satellite of that moment.
    void open() { m_selection.calibrateMainSatellite(); }
    QStringList entryRows() const { return m_selection.rows(); }
    const ActiveFrequencies &active() const { return m_selection.active(); }
    void chooseEntry(int row);

    double intervalHz(bool fm) const;
    int calibrationSatellite() const { return m_selection.calibrationSatellite(); }
    int calibrationHz() const;
    int receiveCorrectionHz() const { return m_tuning.engine().state().rxCorrection.hz; }
    // "Upl. Calibr." rather than "Freq. Calibr.", and the calibration window offered.
    bool uplinkCalibrationTitle() const;

    void changeInterval(bool fm, int deltaHz);
    void storeInterval(bool fm) const;
    void changeUplinkCalibration(int deltaHz);
    void changeReceiveCorrection(int deltaHz);
    // "Execute": the frequencies typed, each told when it is not valid; CAT then goes off.
    void executeManualFrequency(const QString &rx, const QString &tx, bool txEdited);
    bool catOn() const { return m_session.switches.catControl.current; }

    // The calibration window opens only with CAT on and an SSB uplink; told otherwise.
    bool mayOpenCalibration();
    // Turns the passband offset into an uplink calibration of the main satellite.
    void correctActualDeviation();

private:
    bool needsCat();

    const tracker::TrackerSession &m_session;
    platform::DialogService &m_dialogs;
    DopplerTuning &m_tuning;
    EntrySelection &m_selection;
    const RadioPorts &m_ports;
};

} // namespace velkora::radio
