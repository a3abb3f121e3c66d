/*
 * Edits the radio 2 part of a RadioSetup that it shares with the enclosing setup dialog. Most
 * controls write into the setup directly or through its radio 2 calls, and showBrand redraws the
 * brand-dependent controls from the setup after a brand change. The kind and value lists come from
 * RadioSetup's static functions, so a kind change only refills the values. The whole group is
 * enabled or disabled from the setup's radio2Editable flag.
 */
#include "radio/ui/Radio2Section.h"

#include "radio/RadioTexts.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>

namespace velkora::radio {

Radio2Section::Radio2Section(RadioSetup &setup, platform::DialogService &dialogs, QWidget *parent)
    : QGroupBox(" Radio 2 ", parent), m_setup(setup), m_dialogs(dialogs)
{
    auto *layout = new QGridLayout(this);
    m_brand = new QButtonGroup(this);
    int row = 0;
    // Button ids are the Brand values, so an id from idClicked can be cast straight back and the
    // current brand found by id.
    for (const Brand b : {Brand::None, Brand::Yaesu, Brand::Icom, Brand::Kenwood}) {
        auto *button = new QRadioButton(brandName(b), this);
        m_brand->addButton(button, int(b));
        layout->addWidget(button, row++, 0);
    }
    m_kind = new QComboBox(this);
    m_value = new QComboBox(this);
    m_kind->setObjectName("radio2Kind");
    m_value->setObjectName("radio2Value");
    layout->addWidget(m_kind, 0, 1);
    layout->addWidget(m_value, 1, 1);

    m_address = new QSpinBox(this);
    // Addresses are one byte, shown in hexadecimal with a $ prefix: 148 shows as $94.
    m_address->setRange(0, 255);
    m_address->setDisplayIntegerBase(16);
    m_address->setPrefix("$");
    m_address->setToolTip("Select Icom address of TX ");
    // Starts at the transmit address of the first address pair. front() needs that list to be
    // non-empty.
    m_address->setValue(m_setup.radio2.radio.icom.addressPairs.front().tx);
    m_addressOk = new QPushButton("Address OK", this);
    layout->addWidget(m_address, 2, 1);
    layout->addWidget(m_addressOk, 3, 1);

    // row is 4 after the brand buttons, so the port, RTS/DTR and the automatic change take rows 4,
    // 5 and 6.
    layout->addWidget(new QLabel("COM-Port (0 - 99)", this), row, 0);
    m_port = new QLineEdit(this);
    m_port->setObjectName("radio2Port");
    layout->addWidget(m_port, row, 1);
    m_error = new QLabel(kRadio2PortError, this);
    m_error->setStyleSheet("color: red");
    m_error->hide();
    layout->addWidget(m_error, row++, 2);

    m_rts = new QCheckBox("RTS + 12V", this);
    m_rts->setObjectName("radio2Rts");
    m_rts->setChecked(m_setup.config.rtsHighRadio2);
    m_dtr = new QCheckBox("DTR +12V", this);
    m_dtr->setObjectName("radio2Dtr");
    auto *autoChange = new QCheckBox("Autom. Rx/Tx Change", this);
    autoChange->setToolTip("Select automatically Rx/Tx part of  2 radios with v/u and u/v sats");
    autoChange->setChecked(m_setup.radio2.autoRxTxChange);
    layout->addWidget(m_rts, row, 0);
    layout->addWidget(m_dtr, row++, 1);
    layout->addWidget(autoChange, row, 0, 1, 2);

    connect(m_brand, &QButtonGroup::idClicked, this, [this](int id) {
        m_setup.chooseRadio2Brand(Brand(id));
        // The two-ICOM check runs after the brand is stored, so it sees the new choice.
        if (m_setup.twoIcoms())
            m_dialogs.inform(texts::kTwoIcoms);
        showBrand();
    });
    connect(m_kind, &QComboBox::currentTextChanged, this, [this] { showValues(); });
    // activated fires only on a user pick, so refilling the list in showValues never stores a
    // choice on its own.
    connect(m_value, &QComboBox::activated, this,
            [this](int index) { m_setup.chooseRadio2(m_kind->currentText(), m_value->itemText(index)); });
    // The spin box value is stored only when Address OK is clicked, not while spinning.
    connect(m_addressOk, &QPushButton::clicked, this, [this] { m_setup.setRadio2Address(m_address->value()); });
    connect(m_port, &QLineEdit::textEdited, this, [this](const QString &text) {
        // The setup judges each keystroke. A rejected entry shows the red error and beeps, and the
        // field keeps the typed text.
        const bool ok = m_setup.editRadio2Port(text);
        m_error->setVisible(!ok);
        if (!ok)
            QApplication::beep();
    });
    connect(m_rts, &QCheckBox::toggled, this, [this](bool on) { m_setup.config.rtsHighRadio2 = on; });
    connect(m_dtr, &QCheckBox::toggled, this, [this](bool on) { m_setup.setRadio2Dtr(on); });
    connect(autoChange, &QCheckBox::toggled, this, [this](bool on) { m_setup.radio2.autoRxTxChange = on; });

    // Checking from code emits no idClicked. A brand with no button here leaves no button checked.
    if (QAbstractButton *current = m_brand->button(int(m_setup.radio2.brand)))
        current->setChecked(true);
    // A second instance counts radio 2 as "None" and leaves its files alone.
    setEnabled(m_setup.radio2Editable);
    showBrand();
}

void Radio2Section::showBrand()
{
    const Brand brand = m_setup.radio2.brand;
    const bool chosen = brand != Brand::None;
    // The port text is reset from the setup on every brand change, which also drops any rejected
    // text still in the field.
    m_port->setText(QString::number(m_setup.radio2.portNumber));
    m_port->setEnabled(chosen);
    m_error->hide();
    m_rts->setEnabled(chosen);
    {
        // The signal is blocked so that showing the setup's tick does not call setRadio2Dtr as
        // though the user had toggled the box.
        const QSignalBlocker block(m_dtr);
        m_dtr->setChecked(m_setup.controls.dtrBoxTicked);
    }
    m_dtr->setEnabled(m_setup.controls.dtrBoxEnabled);
    m_address->setVisible(brand == Brand::Icom);
    m_addressOk->setVisible(brand == Brand::Icom);
    // The signal is blocked so refilling the kinds does not trigger showValues along the way.
    // showValues then runs once at the end.
    const QSignalBlocker block(m_kind);
    m_kind->clear();
    m_kind->addItems(RadioSetup::radio2Kinds(brand));
    showValues();
}

void Radio2Section::showValues()
{
    m_value->clear();
    // The values depend on the setup's brand and on the kind currently shown.
    m_value->addItems(RadioSetup::values(m_setup.radio2.brand, m_kind->currentText()));
}

} // namespace velkora::radio
