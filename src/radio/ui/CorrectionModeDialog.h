#pragma once
// "Mode": where the Doppler correction goes, what the second frequency line
// shows, and the ICOM address pair. What its controls do is CorrectionModeModel's.

#include <QDialog>

class QButtonGroup;
class QListWidget;
class QPushButton;

namespace velkora::radio {

class CorrectionModeModel;
class RadioStation;

class CorrectionModeDialog : public QDialog {
public:
    CorrectionModeDialog(RadioStation &station, QWidget *parent);
    // Marks the current choices; the groups are enabled only with passband tuning.
    void refresh();

private:
    CorrectionModeModel &m_model;
    QButtonGroup *m_correction;
    QButtonGroup *m_display;
    QListWidget *m_addresses;
    QPushButton *m_store;
};

} // namespace velkora::radio
