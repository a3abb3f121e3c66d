#pragma once
// Morvane's rotor dialog ("Rotor"): a manual position, 1-degree corrections
// on top of the station file's, the standard directions and the park
// position. The corrections live as long as the program runs; nothing is saved.

#include "rotor/EditionRotorCommand.h"
#include "rotor/RotorDialogModel.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;

namespace velkora::morvane {

class MorvaneRotorDialog : public QDialog {
    Q_OBJECT
public:
    // corrections: the station file's values and the steps, owned by the window.
    MorvaneRotorDialog(rotor::RotorControl &control, rotor::EditionCorrections &corrections, QWidget *parent = nullptr);

private:
    void showCorrections();
    void accepted(bool ok);

    rotor::RotorControl &m_control;
    rotor::RotorDialogModel m_model;
    rotor::EditionCorrections &m_corrections;
    QLineEdit *m_elevation;
    QLineEdit *m_azimuth;
    QListWidget *m_directions;
    QLabel *m_elevationCorrection;
    QLabel *m_azimuthCorrection;
};

} // namespace velkora::morvane
