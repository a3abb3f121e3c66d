/*
 * Builds a small window of three buttons, each bound through a member pointer to one
 * FrequencyStoreModel action, plus Cancel. Cancel only hides the window, so its owner can show it
 * again. placeBeside positions the window relative to another dialog's frame, on the screen that
 * dialog is on.
 */
#include "radio/ui/FrequencyStoreDialog.h"

#include "radio/FrequencyStoreModel.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace velkora::radio {

FrequencyStoreDialog::FrequencyStoreDialog(FrequencyStoreModel &model, QWidget *parent) : QDialog(parent)
{
    setWindowTitle("Change & Store Frequency Data");
    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel(" Attention: Clicking on the controls will change and store frequency data", this), 0, 0, 1, 4);
    layout->addWidget(new QLabel(" in the Doppler.SQF file! ", this), 1, 0, 1, 4);
    struct Button {
        const char *caption, *hint;
        void (FrequencyStoreModel::*action)();
    };
    // Columns follow this array: the data store goes in column 0, the uplink calibration in 1 and
    // the restore in 2, and Cancel lands in column 3.
    const Button buttons[] = {
        {"RX/TX Freq. Data", "Changes & Stores RX/TX data for present RX/TX frequencies", &FrequencyStoreModel::storeFrequencyData},
        {"Uplink Calibration", "Stores Uplink calibration by changing the TX frequency entry",
         &FrequencyStoreModel::storeUplinkCalibration},
        {"Restore data", "Restores  previous content of the Doppler.SQF file", &FrequencyStoreModel::restoreFrequencyData},
    };
    int column = 0;
    for (const Button &b : buttons) {
        auto *button = new QPushButton(b.caption, this);
        button->setToolTip(b.hint);
        // The model is captured by reference, so it must outlive this dialog's buttons. The member
        // pointer is copied into each lambda.
        connect(button, &QPushButton::clicked, this, [&model, action = b.action] { (model.*action)(); });
        layout->addWidget(button, 2, column++);
    }
    auto *cancel = new QPushButton("Cancel", this);
    connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
    layout->addWidget(cancel, 2, column);
}

void FrequencyStoreDialog::placeBeside(const QWidget &dialog)
{
    // The fit test uses the available area of the other dialog's screen, not this window's.
    const QRect screen = dialog.screen()->availableGeometry();
    const QRect d = dialog.frameGeometry();
    // Example: with the other frame's bottom at 600 and this window 200 high, y is 605. If 805
    // passes the screen bottom, y becomes top minus 180.
    int y = d.bottom() + 5;
    if (y + height() > screen.bottom())
        y = d.top() - height() + 20;
    const bool rightHalf = d.center().x() > screen.center().x();
    // Example: with the frame's left edge at 400 and this window 300 wide, x is 550 when the frame
    // lies in the left half and 250 in the right half.
    const int x = rightHalf ? d.left() - width() / 2 : d.left() + width() / 2;
    move(x, y);
}

} // namespace velkora::radio
