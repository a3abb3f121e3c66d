#pragma once
// "Radio Setup": radio 1's brand, parameters, port and CAT delay, port lines; radio 2's section.

#include "radio/RadioSetup.h"

#include "platform/DialogService.h"

#include <QDialog>

class QButtonGroup;
class QComboBox;
class QSpinBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace velkora::radio {

class RadioSetupDialog : public QDialog {
public:
    RadioSetupDialog(RadioSetup setup, tracker::TrackerSession &session, platform::DialogService &dialogs,
                 QWidget *parent);

private:
    void showBrand();
    void showValues();
    void showHelp();
    void showAddressPair();
    void changeAddress(bool transmit, int value);

    RadioSetup m_setup;
    tracker::TrackerSession &m_session;
    platform::DialogService &m_dialogs;
    QButtonGroup *m_brand;
    QComboBox *m_kind, *m_value;
    QSpinBox *m_rxAddress, *m_txAddress; // the ICOM address pair of the chosen row
    QListWidget *m_fields;
    QLineEdit *m_edit;
    QLineEdit *m_hamlibAddress;
    QLabel *m_error;
};

} // namespace velkora::radio
