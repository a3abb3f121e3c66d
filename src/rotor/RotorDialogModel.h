#pragma once
// What the rotor dialog checks and shows: the manual position fields, the
// park fields, the correction display and which correction buttons the
// decimals allow. The dialog form only forwards to it.

#include "rotor/RotorControl.h"

#include <QString>

namespace velkora::rotor {

class RotorDialogModel {
public:
    // The park fields start with the stored park position.
    explicit RotorDialogModel(RotorControl &control);

    // Each returns false when the text is refused (the form beeps); the last
    // valid value stays in force.
    bool setManualElevation(const QString &text);
    bool setManualAzimuth(const QString &text);
    // Park fields take the value even when it is out of range (false: beep).
    bool setParkAzimuth(const QString &text);
    bool setParkElevation(const QString &text);

    bool executeEnabled() const { return !m_elevationText.isEmpty() || !m_azimuthText.isEmpty(); }
    // "Execute": false (beep) when both fields are empty.
    bool execute();
    // "Park": false (beep) when both park fields are empty.
    bool park();
    void saveParkPosition(const QString &dataFolder) const;
    void saveCorrections(const QString &dataFolder) const;

    // 0: only the 1-degree buttons; 1: also 0.1; 2: all.
    bool correctionStepEnabled(double step) const;
    // With the station file's corrections: the dialog's whole-degree steps alone.
    QString elevationCorrectionText() const;
    QString azimuthCorrectionText() const;
    // Where a rotor behind rotctld stands ("Rotor at: Az 123.4  El 45.6"); empty
    // without one, "Rotor at: unknown" before its first answer.
    QString actualPositionText() const;

private:
    RotorControl &m_control;
    QString m_elevationText, m_azimuthText;
    QString m_parkAzimuthText, m_parkElevationText;
    double m_manualElevation = 0;
    double m_manualAzimuth = 0;
};

// " " + the value with the decimals ("##0", "##0.0", "##0.00").
QString correctionText(double value, int decimals);

} // namespace velkora::rotor
