#pragma once
// "Mode": where the Doppler correction goes, what the second frequency line
// shows, and the ICOM address pair.

#include <QDialog>

class QButtonGroup;
class QListWidget;
class QPushButton;

namespace velkora::radio {

class RadioStation;

class CorrectionModeDialog : public QDialog {
public:
    CorrectionModeDialog(RadioStation &station, QWidget *parent);
    // Marks the current choices; the groups are enabled only with passband tuning.
    void refresh();

private:
    RadioStation &m_station;
    QButtonGroup *m_correction;
    QButtonGroup *m_display;
    QListWidget *m_addresses;
    QPushButton *m_store;
};

} // namespace velkora::radio
