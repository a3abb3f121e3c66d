#pragma once
// Morvane's rotor dialog ("Rotor"): a manual position, 1-degree corrections
// on top of the station file's, the standard directions and the park
// position. The corrections live as long as the program runs; nothing is saved.

#include "rotor/RotorDialogModel.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;

namespace velkora::morvane {

class MorvaneRotorDialog : public QDialog {
    Q_OBJECT
public:
    explicit MorvaneRotorDialog(rotor::RotorControl &control, QWidget *parent = nullptr);

private:
    void showCorrections();
    void accepted(bool ok);

    rotor::RotorControl &m_control;
    rotor::RotorDialogModel m_model;
    QLineEdit *m_elevation;
    QLineEdit *m_azimuth;
    QListWidget *m_directions;
    QLabel *m_elevationCorrection;
    QLabel *m_azimuthCorrection;
};

} // namespace velkora::morvane
