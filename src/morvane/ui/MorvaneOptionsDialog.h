#pragma once
// Morvane's Options dialog ("Options"): the switches at start, the rotor
// update options, the clock zone and the orbit model. "Store" writes
// MorStart.SQF and MorvaneRotOpt.SQF; everything else is the tracker's.

#include "morvane/MorvaneOptions.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QSpinBox;

namespace velkora::morvane {

class MorvaneOptionsDialog : public QDialog {
    Q_OBJECT
public:
    MorvaneOptionsDialog(const MorvaneOptions &options, QWidget *parent = nullptr);

    // What the dialog shows now.
    MorvaneOptions options() const;

    static constexpr const char *kNote =
        "Other settings (observer, CAT- and rotor control)  will be taken over from Velkora!";

signals:
    // "Store" was pressed; the dialog closes once the owner has written the files.
    void storeRequested(const MorvaneOptions &options);

private:
    QCheckBox *m_rotor, *m_cat, *m_autoSelect, *m_subTone, *m_announce, *m_countdown, *m_localTime;
    QButtonGroup *m_updateMode, *m_azimuthRule, *m_orbitModel; // button 0: interval, constant, SGP4SDP4
    QSpinBox *m_interval, *m_change;
};

} // namespace velkora::morvane
