#pragma once
// "CAT Tuning": the satellite's frequency entries, intervals, calibration and
// receive correction, tick speed and manual frequencies. What its controls do
// is CatTuningModel's.

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace velkora::radio {

class CatTuningModel;
class RadioStation;
class FrequencyStoreDialog;

class CatTuningDialog : public QDialog {
public:
    struct Hooks {
        std::function<void(int milliseconds)> setTickInterval; // 1000, 200 or 100
        std::function<void()> resumeTick;                      // "Continue", hiding
    };
    CatTuningDialog(RadioStation &station, Hooks hooks, QWidget *parent);

    // On opening and when the main satellite changes while the dialog is open.
    void refresh();

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void showValues();

    CatTuningModel &m_model;
    Hooks m_hooks;
    FrequencyStoreDialog *m_calibrationWindow;
    QListWidget *m_entries;
    QLabel *m_dataLine, *m_calibrationTitle, *m_calibration, *m_rxCorrection, *m_fmInterval, *m_ssbInterval;
    QPushButton *m_cancelCalibration, *m_openCalibration, *m_correctDeviation, *m_execute;
    QLineEdit *m_rx, *m_tx;
    bool m_txEdited = false;
};

} // namespace velkora::radio
