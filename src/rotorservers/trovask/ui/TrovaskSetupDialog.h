#pragma once
// Trovask's "Setup" (TForm2): port, baud rate, start azimuth and elevation,
// and where the azimuth rotor turns. "Save" writes ECommParam.SQF.

#include "platform/DialogService.h"
#include "rotorservers/trovask/TrovaskServer.h"

#include <QDialog>

class QButtonGroup;
class QLabel;
class QSpinBox;

namespace velkora::rotorservers::trovask {

class TrovaskSetupDialog : public QDialog {
    Q_OBJECT
public:
    TrovaskSetupDialog(TrovaskServer &server, ServerPort &port, QString settingsFolder,
                       platform::DialogService &dialogs, QWidget *parent);

private:
    void save();

    TrovaskServer &m_server;
    ServerPort &m_port;
    QString m_folder;
    platform::DialogService &m_dialogs;
    QSpinBox *m_portNumber;
    QSpinBox *m_baudIndex;
    QLabel *m_baudText;
    QSpinBox *m_startAzimuth;
    QSpinBox *m_startElevation;
    QButtonGroup *m_turningPoint;
};

} // namespace velkora::rotorservers::trovask
