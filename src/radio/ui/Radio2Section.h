#pragma once
// The " Radio 2 " group of "Radio Setup": brand, parameter lists, port field,
// port lines, the ICOM transmit address and the automatic RX/TX change.

#include "radio/RadioSetup.h"

#include "platform/DialogService.h"

#include <QGroupBox>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QPushButton;

namespace velkora::radio {

class Radio2Section : public QGroupBox {
public:
    Radio2Section(RadioSetup &setup, platform::DialogService &dialogs, QWidget *parent);

private:
    void showBrand();
    void showValues();

    RadioSetup &m_setup;
    platform::DialogService &m_dialogs;
    QButtonGroup *m_brand;
    QComboBox *m_kind, *m_value;
    QLineEdit *m_port;
    QLabel *m_error;
    QCheckBox *m_rts, *m_dtr;
    QSpinBox *m_address;
    QPushButton *m_addressOk;
};

} // namespace velkora::radio
