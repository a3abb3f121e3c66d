#pragma once
// "Quindar Setup": the card's base address, the A/D delay, the dead bands,
// the radio family, the byte-transfer pause, the Icom addresses (only for
// Icom), the RX and TX ports and both ports' serial settings. "OK" writes
// KCTIni2.SQF and IcomAddresses.SQF; every change takes effect at the next start.

#include "platform/DialogService.h"
#include "rotorservers/quindar/KctSettings.h"

#include <QDialog>

class QComboBox;
class QGridLayout;
class QLineEdit;
class QSpinBox;

namespace velkora::rotorservers::quindar {

QString setupHelpText();

class QuindarSetupDialog : public QDialog {
    Q_OBJECT
public:
    QuindarSetupDialog(const KctSettings &settings, const IcomAddresses &icom, QString folder,
                       platform::DialogService &dialogs, QWidget *parent = nullptr);

public slots:
    void accept() override;

private:
    struct PortFields {
        QComboBox *baud, *parity, *dataBits, *stopBits;
    };
    PortFields portFields(const SerialSetting &setting, const QString &title, QGridLayout *layout, int row);
    static SerialSetting serialOf(const PortFields &fields);

    QString m_folder;
    platform::DialogService &m_dialogs;
    QLineEdit *m_base;
    QSpinBox *m_adDelay;
    QSpinBox *m_vertical;
    QSpinBox *m_horizontal;
    QComboBox *m_family;
    QSpinBox *m_bytePause;
    QLineEdit *m_icomRx;
    QLineEdit *m_icomTx;
    QComboBox *m_rxPort;
    QComboBox *m_txPort;
    PortFields m_portA;
    PortFields m_portB;
};

} // namespace velkora::rotorservers::quindar
