#pragma once
// "Change & Store Frequency Data": the calibration stores into Doppler.SQF,
// done by FrequencyStoreModel.

#include <QDialog>

namespace velkora::radio {

class FrequencyStoreModel;

class FrequencyStoreDialog : public QDialog {
public:
    FrequencyStoreDialog(FrequencyStoreModel &model, QWidget *parent);
    // 5 pixels below the tuning dialog, or 20 pixels overlapping above it when
    // it would not fit; half its width right of the dialog's left edge, or
    // left of it when the dialog lies in the right half of the screen.
    void placeBeside(const QWidget &dialog);
};

} // namespace velkora::radio
