/*
 * Shows KCTIni2.SQF's values and the Icom addresses in one grid and writes both files on OK. The
 * constructor fills the fields from the given settings, showing the dead bands one lower, as the
 * file stores them. accept() checks the base and both Icom addresses first and writes nothing if
 * any is rejected. It then builds a fresh KctSettings from every field.
 */
#include "rotorservers/quindar/ui/QuindarSetupDialog.h"

#include "platform/ui/SpinBox.h"
#include "rotorservers/DegreesInput.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>

namespace velkora::rotorservers::quindar {

namespace {

QComboBox *choice(const QStringList &items, const QString &current)
{
    // For this non-editable box, a current text not among the items leaves the first item
    // selected.
    auto *box = new QComboBox;
    box->addItems(items);
    box->setCurrentText(current);
    return box;
}

QString hex(int value)
{
    // Upper-case hex without "$": 992 gives "3E0", which parseHex() accepts with or without the
    // prefix.
    return QString::number(value, 16).toUpper();
}

} // namespace

QString setupHelpText()
{
    return "I/O KCT: the card's base address, hexadecimal without \"$\" (100 to FFF8; delivered 3E0).\n"
           "Delay A/D-Conv.: milliseconds the card's converter takes (delivered 30).\n"
           "Dead Band vert./hor.: readings a target may lie off before the rotor moves\n"
           "(one reading is about 1.4 degrees).\n"
           "Delay Byte-Transf. PC - KCT: milliseconds added after every byte written to a KCT serial\n"
           "port; Quindar always waits at least one character time at the port's baud rate.\n"
           "Icom-Addresses: the CI-V addresses of the RX and TX radio (Icom only).\n"
           "Every change takes effect only when Quindar is restarted.";
}

QuindarSetupDialog::QuindarSetupDialog(const KctSettings &s, const IcomAddresses &icom, QString folder,
                                       platform::DialogService &dialogs, QWidget *parent)
    : QDialog(parent), m_folder(std::move(folder)), m_dialogs(dialogs)
{
    setObjectName("TFormSetup");
    setWindowTitle("Quindar Setup");
    auto *layout = new QGridLayout(this);
    int row = 0;
    // The label goes in column 0 and the field spans four columns, lining up with the four
    // serial-port columns below.
    const auto add = [&](const QString &label, QWidget *field) {
        layout->addWidget(new QLabel(label), row, 0);
        layout->addWidget(field, row++, 1, 1, 4);
    };
    add("I/O KCT", m_base = new QLineEdit(hex(int(s.base))));
    add("Delay A/D-Conv.", m_adDelay = platform::spinBox(0, 1000, s.adDelayMs));
    // Shown one lower, as in the file; accept() adds the 1 back.
    add("Dead Band vert.", m_vertical = platform::spinBox(0, 255, s.verticalDeadBand - 1));
    add("Dead Band hor.", m_horizontal = platform::spinBox(0, 255, s.horizontalDeadBand - 1));
    add("Radio ", m_family = choice({"Yaesu", "Icom", "Kenwood"}, s.family));
    add("Delay Byte-Transf. PC - KCT ", m_bytePause = platform::spinBox(0, 1000, s.bytePause));
    add("Icom-Addresses (hex.) RX", m_icomRx = new QLineEdit(hex(icom.rx)));
    add("Icom-Addresses (hex.) TX", m_icomTx = new QLineEdit(hex(icom.tx)));
    add("RX-Port", m_rxPort = choice({"A", "B"}, QString(s.rxPort)));
    add("TX-Port", m_txPort = choice({"A", "B"}, QString(s.txPort)));
    int column = 1;
    // A header row over columns 1 to 4 for the two port rows that follow.
    for (const char *caption : {"Baud", "Parity", "Data-Bits", "Stop-Bits"})
        layout->addWidget(new QLabel(caption), row, column++);
    ++row;
    m_portA = portFields(s.portA, "Port A", layout, row++);
    m_portB = portFields(s.portB, "Port B", layout, row++);

    // The address fields are enabled only for Icom. This runs once now and again on every family
    // change.
    const auto icomOnly = [this] {
        const bool icom = m_family->currentText() == "Icom";
        m_icomRx->setEnabled(icom);
        m_icomTx->setEnabled(icom);
    };
    m_base->setObjectName("txtBase");
    m_icomRx->setObjectName("txtIcomRx");
    m_icomTx->setObjectName("txtIcomTx");
    m_family->setObjectName("cmbRadio");
    icomOnly();
    connect(m_family, &QComboBox::currentTextChanged, this, icomOnly);

    auto *ok = new QPushButton("OK");
    auto *cancel = new QPushButton("Cancel");
    auto *help = new QPushButton("Help");
    layout->addWidget(ok, row, 0);
    layout->addWidget(cancel, row, 1);
    layout->addWidget(help, row, 2);
    connect(ok, &QPushButton::clicked, this, &QuindarSetupDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] {
        // A non-modal box that deletes itself when closed, so repeated clicks leave nothing
        // behind.
        auto *box = new QMessageBox(QMessageBox::Information, "Quindar Setup", setupHelpText(), QMessageBox::Ok, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->show();
    });
}

QuindarSetupDialog::PortFields QuindarSetupDialog::portFields(const SerialSetting &s, const QString &title,
                                                              QGridLayout *layout, int row)
{
    // Baud, parity, data bits and stop bits, in the same order as the header row and as serialOf()
    // reads them.
    PortFields f{choice({"1200", "4800", "9600"}, QString::number(s.baud)),
                 choice({"N", "E", "O"}, QString(s.parity)), choice({"8", "7"}, QString::number(s.dataBits)),
                 choice({"1", "2"}, QString::number(s.stopBits))};
    layout->addWidget(new QLabel(title), row, 0);
    int column = 1;
    for (QComboBox *box : {f.baud, f.parity, f.dataBits, f.stopBits})
        layout->addWidget(box, row, column++);
    return f;
}

SerialSetting QuindarSetupDialog::serialOf(const PortFields &f)
{
    // The boxes hold only fixed items, so toInt() and at(0) always get a valid value.
    return {f.baud->currentText().toInt(), f.parity->currentText().at(0).toLatin1(), f.dataBits->currentText().toInt(),
            f.stopBits->currentText().toInt()};
}

void QuindarSetupDialog::accept()
{
    KctSettings s;
    // Parses straight into s.base. Any message keeps the dialog open without writing.
    const QString problem = baseAddressProblem(m_base->text(), s.base);
    if (!problem.isEmpty()) {
        m_dialogs.warn(problem);
        return;
    }
    IcomAddresses icom;
    unsigned rx = 0;
    unsigned tx = 0;
    // Both addresses must be hex no larger than 0xFF; checking happens before any field is copied.
    if (!parseHex(m_icomRx->text(), rx) || !parseHex(m_icomTx->text(), tx) || rx > 0xFF || tx > 0xFF) {
        m_dialogs.warn(kNoValidValue);
        return;
    }
    icom.rx = int(rx);
    icom.tx = int(tx);
    s.family = m_family->currentText();
    s.rxPort = m_rxPort->currentText().at(0).toLatin1();
    s.txPort = m_txPort->currentText().at(0).toLatin1();
    s.adDelayMs = m_adDelay->value();
    // Adds back the 1 taken off for display, matching what KctSettings::read() produces.
    s.verticalDeadBand = m_vertical->value() + 1;
    s.horizontalDeadBand = m_horizontal->value() + 1;
    s.bytePause = m_bytePause->value();
    s.portA = serialOf(m_portA);
    s.portB = serialOf(m_portB);
    // The settings file is written before the Icom file; the dialog closes only after both writes.
    s.write(m_folder);
    icom.write(m_folder);
    QDialog::accept();
}

} // namespace velkora::rotorservers::quindar
