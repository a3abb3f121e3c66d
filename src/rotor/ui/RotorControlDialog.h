#pragma once
// The rotor dialog ("Rotor"): manual position, standard directions, park
// position and the antenna corrections. A thin form over RotorDialogModel.
// Programs whose corrections come from the station file step them by whole
// degrees in memory only; the edition says whether the park position can be
// edited and whether the automatic park and the saves exist.

#include "editions/Edition.h"
#include "platform/DialogService.h"
#include "rotor/RotorDialogModel.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace velkora::rotor {

class RotorControlDialog : public QDialog {
    Q_OBJECT
public:
    RotorControlDialog(RotorControl &control, QString dataFolder, platform::DialogService &dialogs,
              const editions::RotorDialog &content, QWidget *parent = nullptr);

    // Refreshes the corrections and the buttons the decimals allow, then shows the dialog.
    void open() override;

private:
    QWidget *createPark(const editions::RotorDialog &content);
    QWidget *createCorrections(const editions::RotorDialog &content);
    void refreshCorrections();
    void checked(bool accepted);
    // Runs a save; a file that cannot be written is reported.
    void saving(const std::function<void()> &save);

    RotorControl &m_control;
    RotorDialogModel m_model;
    QString m_dataFolder;
    platform::DialogService &m_dialogs;
    QLineEdit *m_elevation;
    QLineEdit *m_azimuth;
    QPushButton *m_execute;
    QListWidget *m_directions;
    QLabel *m_elevationCorrection;
    QLabel *m_azimuthCorrection;
    QLabel *m_actualPosition;
    std::vector<std::pair<QPushButton *, double>> m_correctionButtons;
};

} // namespace velkora::rotor
