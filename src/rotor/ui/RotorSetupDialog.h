#pragma once
// "Rotor Setup": the steering options and the rotor interface with its
// server program. A thin form over RotorSetupModel.

#include "rotor/RotorSetupModel.h"

#include <QDialog>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace velkora::rotor {

class RotorSetupDialog : public QDialog {
    Q_OBJECT
public:
    // Reads the interface files; throws platform::SettingsError.
    RotorSetupDialog(RotorControl &control, tracker::TrackerSession &session, platform::DialogService &dialogs,
                 QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *steeringOptions();
    QWidget *interfacePart();
    void refreshSteering();
    void refreshValues();

    RotorControl &m_control;
    RotorSetupModel m_model;
    platform::DialogService &m_dialogs;
    QButtonGroup *m_updateMode;
    QButtonGroup *m_rule;
    QButtonGroup *m_flip;
    QButtonGroup *m_maxAzimuth;
    QWidget *m_maxAzimuthGroup;
    QLabel *m_interval;
    QLabel *m_minimumChange;
    QLabel *m_decimals;
    QComboBox *m_interface;
    QLabel *m_portAddress;
    QListWidget *m_values;
    QLineEdit *m_value;
    QLabel *m_correct;
    QPushButton *m_search;
    QLineEdit *m_hamlibAddress;
};

} // namespace velkora::rotor
