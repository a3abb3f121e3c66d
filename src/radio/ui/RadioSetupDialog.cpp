/*
 * Edits a private copy of RadioSetup, taken by value, and writes it out only when Store calls
 * store with the tracker session. Cancel discards the copy. Radio 1 is edited here, and radio 2 by
 * an embedded Radio2Section that shares the same copy. The kind list decides what the value list
 * holds: RadioSetup's value table for the brand or, for the kind "Addresses", the setup's ICOM
 * address rows, whose selected pair is edited in two hex spin boxes. The port and the CAT delay
 * are edited through one line edit, bound to the row marked in a two-row list.
 */
#include "radio/ui/RadioSetupDialog.h"

#include "radio/RadioTexts.h"
#include "radio/ui/Radio2Section.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace velkora::radio {

RadioSetupDialog::RadioSetupDialog(RadioSetup setup, tracker::TrackerSession &session, platform::DialogService &dialogs,
                           QWidget *parent)
    : QDialog(parent), m_setup(std::move(setup)), m_session(session), m_dialogs(dialogs)
{
    setWindowTitle("Radio Setup");
    auto *layout = new QGridLayout(this);

    auto *brandBox = new QGroupBox(" Radio 1 ", this);
    auto *bl = new QVBoxLayout(brandBox);
    m_brand = new QButtonGroup(brandBox);
    for (const Brand b : {Brand::Yaesu, Brand::Icom, Brand::Kenwood, Brand::Hamlib}) {
        // Hamlib gets its own caption and the other brands use brandName. Button ids are the Brand
        // values.
        auto *button = new QRadioButton(b == Brand::Hamlib ? QString("Hamlib (network)") : brandName(b), brandBox);
        m_brand->addButton(button, int(b));
        bl->addWidget(button);
    }
    if (QAbstractButton *current = m_brand->button(int(m_setup.config.brand)))
        current->setChecked(true);
    layout->addWidget(brandBox, 0, 0, 2, 1);

    m_kind = new QComboBox(this);
    m_value = new QComboBox(this);
    layout->addWidget(m_kind, 0, 1);
    layout->addWidget(m_value, 1, 1);
    auto *addresses = new QHBoxLayout;
    // The loop fills both member pointers through their addresses, giving RX and TX the same
    // one-byte hex range.
    for (QSpinBox **spin : {&m_rxAddress, &m_txAddress}) {
        *spin = new QSpinBox(this);
        (*spin)->setRange(0, 255);
        (*spin)->setDisplayIntegerBase(16);
        (*spin)->setPrefix("$");
        addresses->addWidget(*spin);
    }
    m_rxAddress->setToolTip("RX");
    m_txAddress->setToolTip("TX");
    layout->addLayout(addresses, 1, 2);

    auto *portCaption = new QLabel("COM-Port (0 - 99)\nCAT Delay", this);
    m_fields = new QListWidget(this);
    // Row 0 is the port and row 1 the CAT delay. The edit and help handlers map the row index to
    // SetupField in that order.
    m_fields->addItems({QString::number(m_setup.portNumber), QString::number(m_setup.catDelayMs)});
    m_edit = new QLineEdit(this);
    m_edit->setToolTip("Changes have to be done in this field");
    // Where rigctld listens; the Hamlib brand's only parameter.
    m_hamlibAddress = new QLineEdit(m_setup.config.hamlib.address, this);
    m_hamlibAddress->setObjectName("hamlibAddress");
    m_hamlibAddress->setToolTip("Host and port of rigctld, e.g. localhost:4532");
    layout->addWidget(m_hamlibAddress, 0, 2);
    m_error = new QLabel(kSetupError, this);
    m_error->setStyleSheet("color: red");
    m_error->hide();
    layout->addWidget(portCaption, 2, 0);
    layout->addWidget(m_fields, 2, 1);
    layout->addWidget(m_edit, 3, 1);
    layout->addWidget(m_error, 3, 0);

    struct Check {
        const char *caption, *hint;
        bool *value;
    };
    // Each check box writes straight into the bool it points at in the copied setup. The pointers
    // stay valid because m_setup is a member of this dialog.
    const Check checks[] = {
        {"RTS +12 V",
         "Check only to feed CAT interface without external power supply or if radio requires hardware handshaking",
         &m_setup.config.rtsHigh},
        {"DTR +12V", "", &m_setup.config.dtrHigh},
        {"Satellite Mode", "Switch satellite radios to satellite mode", &m_setup.satelliteMode},
        {"KCT-Tuner", "Check only if the radio is connected to the KCT-Tuner", &m_setup.catServer},
    };
    // The check boxes take rows 4 to 7 and leave row at 8. That is the row count the radio 2
    // section spans and the row where Store and Cancel go.
    int row = 4;
    for (const Check &c : checks) {
        auto *box = new QCheckBox(c.caption, this);
        box->setToolTip(c.hint);
        box->setChecked(*c.value);
        connect(box, &QCheckBox::toggled, this, [value = c.value](bool on) { *value = on; });
        layout->addWidget(box, row++, 0, 1, 2);
    }

    // The section gets the same m_setup, so Store saves its changes together with radio 1's.
    layout->addWidget(new Radio2Section(m_setup, m_dialogs, this), 0, 3, row, 1);

    auto *store = new QPushButton("Store", this);
    auto *cancel = new QPushButton("Cancel", this);
    auto *help = new QPushButton("Help", this);
    layout->addWidget(store, row, 0);
    layout->addWidget(cancel, row, 1);
    layout->addWidget(help, row + 1, 1);

    connect(m_brand, &QButtonGroup::idClicked, this, [this](int id) {
        // The brand is written to the config first, so the two-ICOM warning is checked against the
        // new value.
        m_setup.config.brand = Brand(id);
        if (m_setup.twoIcoms())
            m_dialogs.inform(texts::kTwoIcoms);
        showBrand();
    });
    // Every keystroke is checked. A rejected address shows the shared red error label and beeps.
    connect(m_hamlibAddress, &QLineEdit::textEdited, this, [this](const QString &text) {
        const bool ok = m_setup.setHamlibAddress(text);
        m_error->setVisible(!ok);
        if (!ok)
            QApplication::beep();
    });
    connect(m_kind, &QComboBox::currentTextChanged, this, [this] { showValues(); });
    // currentIndexChanged fires on refills made from code too, so the spin boxes follow the list
    // after every showValues.
    connect(m_value, &QComboBox::currentIndexChanged, this, [this] { showAddressPair(); });
    // A spin box change writes at once to the current address row and relabels that row.
    // showAddressPair blocks these signals while it loads values.
    connect(m_rxAddress, &QSpinBox::valueChanged, this, [this](int v) { changeAddress(false, v); });
    connect(m_txAddress, &QSpinBox::valueChanged, this, [this](int v) { changeAddress(true, v); });
    // For the Addresses kind, a pick only selects the pair to edit. For any other kind it is
    // stored as the setup's choice.
    connect(m_value, &QComboBox::activated, this, [this](int index) {
        if (m_kind->currentText() == "Addresses")
            return;
        m_setup.choose(m_kind->currentText(), m_value->itemText(index));
    });
    connect(m_fields, &QListWidget::currentRowChanged, this,
            [this](int r) { m_edit->setText(r >= 0 ? m_fields->item(r)->text() : QString()); });
    connect(m_edit, &QLineEdit::textEdited, this, [this](const QString &text) {
        const int r = m_fields->currentRow();
        // Typing with no row chosen only shows a hint, and the text is not stored.
        if (r < 0) {
            m_dialogs.inform(texts::kChooseFromList);
            return;
        }
        const bool ok = m_setup.edit(r == 0 ? SetupField::Port : SetupField::CatDelay, text);
        m_error->setVisible(!ok);
        if (ok)
            m_fields->item(r)->setText(text.trimmed().isEmpty() ? "0" : text.trimmed());
        else
            QApplication::beep();
    });
    connect(store, &QPushButton::clicked, this, [this] {
        // The setup is stored before the dialog closes, and the restart notice appears after
        // accept has hidden it.
        m_setup.store(m_session);
        accept();
        m_dialogs.inform(texts::kRestartAfterSetup);
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] { showHelp(); });
    showBrand();
}

void RadioSetupDialog::showBrand()
{
    // Hamlib shows the address field in place of the kind and value lists, but the kinds are still
    // refilled for whatever brand is set.
    const bool hamlib = m_setup.config.brand == Brand::Hamlib;
    m_hamlibAddress->setVisible(hamlib);
    m_kind->setVisible(!hamlib);
    m_value->setVisible(!hamlib);
    const QSignalBlocker block(m_kind);
    m_kind->clear();
    m_kind->addItems(RadioSetup::kinds(m_setup.config.brand));
    showValues();
}

void RadioSetupDialog::showAddressPair()
{
    const int row = m_value->currentIndex();
    const auto &pairs = m_setup.config.icom.addressPairs;
    // The spin boxes show only for the Addresses kind with a row that indexes an existing pair. A
    // refill that leaves row at -1 hides them.
    const bool shown = m_kind->currentText() == "Addresses" && row >= 0 && row < int(pairs.size());
    m_rxAddress->setVisible(shown);
    m_txAddress->setVisible(shown);
    if (!shown)
        return;
    // Blocked so that loading a pair does not call changeAddress and write the values straight
    // back.
    const QSignalBlocker rx(m_rxAddress), tx(m_txAddress);
    m_rxAddress->setValue(pairs[row].rx);
    m_txAddress->setValue(pairs[row].tx);
}

void RadioSetupDialog::changeAddress(bool transmit, int value)
{
    const int row = m_value->currentIndex();
    // Only the side that changed carries a value, and the other side is passed as nullopt.
    m_setup.setAddress(row, transmit ? std::nullopt : std::optional<int>(value),
                       transmit ? std::optional<int>(value) : std::nullopt);
    const QStringList rows = m_setup.addressRows();
    // Only the changed row's label is replaced, so the list keeps its selection instead of being
    // refilled through showValues.
    if (row >= 0 && row < rows.size())
        m_value->setItemText(row, rows[row]);
}

void RadioSetupDialog::showValues()
{
    m_value->clear();
    if (m_kind->currentText() == "Addresses")
        m_value->addItems(m_setup.addressRows());
    else
        m_value->addItems(RadioSetup::values(m_setup.config.brand, m_kind->currentText()));
    showAddressPair();
}

void RadioSetupDialog::showHelp()
{
    const int r = m_fields->currentRow();
    if (r < 0) {
        m_dialogs.inform(texts::kChooseFromList);
        return;
    }
    // The help window is local and modal. exec blocks until it closes, and this dialog is disabled
    // in the meantime so it takes no input.
    QDialog window(this);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(RadioSetup::helpText(r == 0 ? SetupField::Port : SetupField::CatDelay).join('\n'),
                                 &window));
    const QRect screen = this->screen()->availableGeometry();
    // Places the window 90 pixels left of and 30 pixels above this dialog, but never beyond the
    // available screen's left or top edge.
    window.move(std::max(screen.left(), x() - 90), std::max(screen.top(), y() - 30));
    setEnabled(false);
    window.exec();
    setEnabled(true);
}

} // namespace velkora::radio
