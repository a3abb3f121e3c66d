#pragma once
// Pelmira's "Rotor Server Setup" (TEgSetup): port, baud rate and the two
// address codes; "Store" writes EgisParam.SQF, "Cancel" re-reads it.

#include "platform/DialogService.h"
#include "rotorservers/pelmira/PelmiraServer.h"

#include <QDialog>

class QLabel;
class QSpinBox;

namespace velkora::rotorservers::pelmira {

class PelmiraSetupDialog : public QDialog {
    Q_OBJECT
public:
    PelmiraSetupDialog(PelmiraServer &server, ServerPort &port, QString settingsFolder,
                       platform::DialogService &dialogs, QWidget *parent);

private:
    void showSettings(const PelmiraSettings &settings);
    void store();
    void cancel();

    PelmiraServer &m_server;
    ServerPort &m_port;
    QString m_folder;
    platform::DialogService &m_dialogs;
    QSpinBox *m_portNumber;
    QSpinBox *m_baudIndex;
    QLabel *m_baudText;
    QSpinBox *m_code1;
    QSpinBox *m_code2;
    QLabel *m_code1Text;
    QLabel *m_code2Text;
};

} // namespace velkora::rotorservers::pelmira
