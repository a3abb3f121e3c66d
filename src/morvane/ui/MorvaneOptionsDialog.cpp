/*
 * Builds the Options dialog from a MorvaneOptions value and reads one back from its widgets. The
 * constructor fills six start check boxes, the local-time box, three radio groups and two spin
 * boxes from the given options. options() maps each widget back, with button 0 of each group
 * standing for interval, constant and SGP4SDP4. Store does not close the dialog: it only emits
 * storeRequested, leaving the writing and the closing to the receiver. Cancel rejects the dialog.
 */
#include "morvane/ui/MorvaneOptionsDialog.h"

#include "platform/ui/RadioGroup.h"
#include "platform/ui/SpinBox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace velkora::morvane {

namespace {

// A titled box of radio buttons with the given one checked.
QButtonGroup *choice(QGroupBox *box, const QStringList &items, int checked)
{
    // `checked` must be the index of an existing button. Callers pass 0 or 1 for their two-item
    // lists, the same ids that options() reads back through checkedId().
    QButtonGroup *group = platform::radioGroup(box, items);
    group->button(checked)->setChecked(true);
    return group;
}

} // namespace

MorvaneOptionsDialog::MorvaneOptionsDialog(const MorvaneOptions &o, QWidget *parent) : QDialog(parent)
{
    setWindowTitle("Options");
    setObjectName("OptionsDialog");
    auto *layout = new QGridLayout(this);

    auto *start = new QGroupBox("Activate at start:");
    auto *startLayout = new QVBoxLayout(start);
    // Each row pairs the address of a member with its caption and start value. This lets the loop
    // below create, check and lay out all six boxes and assign the members. The order of the rows
    // is the order of the boxes from top to bottom.
    const std::pair<QCheckBox **, std::pair<const char *, bool>> checks[] = {
        {&m_rotor, {"Rotor control", o.rotorControl}}, {&m_cat, {"Cat control", o.catControl}},
        {&m_autoSelect, {"Auto select", o.autoSelect}}, {&m_subTone, {"Sub-Tone", o.subTone}},
        {&m_announce, {"AOS Anncmt.", o.announceRise}}, {&m_countdown, {"CountDown", o.countdown}}};
    for (const auto &[box, caption] : checks) {
        *box = new QCheckBox(caption.first);
        (*box)->setChecked(caption.second);
        startLayout->addWidget(*box);
    }
    // The start box spans rows 0 and 1 of column 0, beside the update box and the azimuth box.
    layout->addWidget(start, 0, 0, 2, 1);

    auto *update = new QGroupBox(" Update antenna positions:  ");
    m_updateMode = choice(update, {"in Intervals ", "at Pos. Change"},
                          o.updateMode == rotor::UpdateMode::Interval ? 0 : 1);
    // The interval and change rows are appended to the same layout as the two radio buttons, after
    // them.
    auto *updateLayout = static_cast<QVBoxLayout *>(update->layout());
    auto *intervalRow = new QHBoxLayout;
    intervalRow->addWidget(new QLabel("Time interval (sec.)"));
    // The spin boxes use the same bounds that MorvaneOptions::of clamps to, so a value from `of`
    // always fits.
    intervalRow->addWidget(m_interval = platform::spinBox(MorvaneOptions::kMinInterval, MorvaneOptions::kMaxInterval,
                                               o.updateInterval));
    updateLayout->addLayout(intervalRow);
    auto *changeRow = new QHBoxLayout;
    changeRow->addWidget(new QLabel("Pos. change (deg.)"));
    changeRow->addWidget(m_change = platform::spinBox(MorvaneOptions::kMinChange, MorvaneOptions::kMaxChange,
                                                      o.minimumChange));
    updateLayout->addLayout(changeRow);
    layout->addWidget(update, 0, 1);
    // Only the field of the chosen update mode can be edited, as in the tracker's rotor setup.
    const auto enableFields = [this] {
        m_interval->setEnabled(m_updateMode->checkedId() == 0);
        m_change->setEnabled(m_updateMode->checkedId() == 1);
    };
    // idToggled fires for the button turned off as well as the one turned on. Each call reads
    // checkedId afresh, so the last call leaves the right state.
    connect(m_updateMode, &QButtonGroup::idToggled, this, enableFields);
    // The radio button was checked in choice before this connection existed. Without this call,
    // both fields would stay enabled whatever the mode.
    enableFields();

    auto *azimuth = new QGroupBox(" Azimuth angle: ");
    m_azimuthRule = choice(azimuth, {"constant", "gain-related"}, o.azimuthRule == rotor::AzimuthRule::Constant ? 0 : 1);
    layout->addWidget(azimuth, 1, 1);

    m_localTime = new QCheckBox("Local Time");
    m_localTime->setChecked(o.localTime);
    layout->addWidget(m_localTime, 2, 0);

    auto *model = new QGroupBox(" Orbit Model ");
    m_orbitModel = choice(model, {"SGP4SDP4", "SGP8SDP8"}, o.sgp8 ? 1 : 0);
    layout->addWidget(model, 2, 1);

    auto *note = new QLabel(kNote);
    note->setObjectName("lblNote");
    note->setStyleSheet("color: blue;");
    note->setWordWrap(true);
    // The note spans both columns of row 3.
    layout->addWidget(note, 3, 0, 1, 2);

    auto *buttons = new QHBoxLayout;
    auto *cancel = new QPushButton("Cancel");
    auto *store = new QPushButton("Store");
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(store);
    layout->addLayout(buttons, 4, 0, 1, 2);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // options() is read at the moment of the click, so the signal carries what the widgets show
    // then.
    connect(store, &QPushButton::clicked, this, [this] { emit storeRequested(options()); });
}

MorvaneOptions MorvaneOptionsDialog::options() const
{
    MorvaneOptions o;
    o.rotorControl = m_rotor->isChecked();
    o.catControl = m_cat->isChecked();
    o.autoSelect = m_autoSelect->isChecked();
    o.subTone = m_subTone->isChecked();
    o.announceRise = m_announce->isChecked();
    o.countdown = m_countdown->isChecked();
    o.localTime = m_localTime->isChecked();
    // If no button of a group is checked, checkedId is -1. That reads as SGP4SDP4 here, and as
    // PositionChange and GainRelated below, because only id 0 selects interval and constant.
    o.sgp8 = m_orbitModel->checkedId() == 1;
    o.updateMode = m_updateMode->checkedId() == 0 ? rotor::UpdateMode::Interval : rotor::UpdateMode::PositionChange;
    o.updateInterval = m_interval->value();
    o.minimumChange = m_change->value();
    o.azimuthRule = m_azimuthRule->checkedId() == 0 ? rotor::AzimuthRule::Constant : rotor::AzimuthRule::GainRelated;
    return o;
}

} // namespace velkora::morvane
