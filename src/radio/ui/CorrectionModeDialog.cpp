/*
 * Presents the CorrectionModeModel from RadioStation as a modal dialog. The two radio groups write
 * the correction mode and the second-line display into the model on every click. Store asks the
 * model to keep them, and OK hands it the highlighted ICOM address row. refresh marks the buttons
 * found by the int values of the model's settings and refills the address list.
 */
#include "radio/ui/CorrectionModeDialog.h"

#include "platform/ui/RadioGroup.h"
#include "radio/RadioStation.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace velkora::radio {

CorrectionModeDialog::CorrectionModeDialog(RadioStation &station, QWidget *parent)
    : QDialog(parent), m_model(station.correctionMode())
{
    setWindowTitle("Mode");
    setModal(true);
    auto *correctionBox = new QGroupBox("Doppler correction at:", this);
    // The idClicked handlers cast a button id straight to CorrectionMode or SecondLine, and
    // refresh looks buttons up by those enums' int values. The ids given to these groups must
    // therefore follow the enum order.
    m_correction = platform::radioGroup(correctionBox, {" Uplink +  Downlink ", " Uplink ", " Downlink "});
    auto *displayBox = new QGroupBox("Display in Frequency Window ", this);
    m_display = platform::radioGroup(displayBox, {"Doppler Shift", "Frequency at Satellite"});
    m_store = new QPushButton("Store", this);
    auto *cancel = new QPushButton("Cancel", this);
    m_addresses = new QListWidget(this);
    auto *ok = new QPushButton("OK", this);

    auto *layout = new QGridLayout(this);
    layout->addWidget(correctionBox, 0, 0);
    layout->addWidget(displayBox, 1, 0);
    layout->addWidget(m_store, 0, 1);
    layout->addWidget(new QLabel("(Correction Mode)", this), 1, 1, Qt::AlignTop);
    layout->addWidget(cancel, 2, 1);
    layout->addWidget(new QLabel("Rx/Tx-Addresses (Icom)", this), 3, 0);
    layout->addWidget(m_addresses, 4, 0);
    layout->addWidget(ok, 4, 1, Qt::AlignBottom);

    connect(m_correction, &QButtonGroup::idClicked, this,
            [this](int id) { m_model.setCorrectionMode(CorrectionMode(id)); });
    connect(m_display, &QButtonGroup::idClicked, this, [this](int id) { m_model.setSecondLine(SecondLine(id)); });
    connect(m_store, &QPushButton::clicked, this, [this] {
        m_model.store();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // With no row highlighted, currentRow() returns -1, and that value is what the model receives.
    connect(ok, &QPushButton::clicked, this, [this] {
        m_model.chooseAddressPair(m_addresses->currentRow());
        accept();
    });
    refresh();
}

void CorrectionModeDialog::refresh()
{
    // This flag enables or disables the correction buttons and Store. The display group stays
    // enabled either way.
    const bool passband = m_model.correctionChoosable();
    // setChecked from code does not emit idClicked, so marking the current choices does not write
    // them back into the model.
    m_correction->button(int(m_model.settings().mode))->setChecked(true);
    m_display->button(int(m_model.settings().display))->setChecked(true);
    for (QAbstractButton *b : m_correction->buttons())
        b->setEnabled(passband);
    m_store->setEnabled(passband);
    // Rebuilding the address list drops any highlighted row.
    m_addresses->clear();
    m_addresses->addItems(m_model.addressRows());
}

} // namespace velkora::radio
