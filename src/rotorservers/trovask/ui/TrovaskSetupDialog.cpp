/*
 * Builds the setup form from the server's current settings, applies a newly chosen baud rate to
 * the port at once, and on "Save" copies the fields into the server's settings and writes them to
 * the folder. Only the start angles and turning point take effect right away, since mapAngles
 * reads them at each target; a port or baud change asks for a restart. "Cancel" leaves the
 * settings as they were, but the port keeps any baud rate picked meanwhile.
 */
#include "rotorservers/trovask/ui/TrovaskSetupDialog.h"

#include "platform/SettingsFile.h"
#include "platform/ui/PlaceOnScreen.h"
#include "platform/ui/SpinBox.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>

namespace velkora::rotorservers::trovask {

TrovaskSetupDialog::TrovaskSetupDialog(TrovaskServer &server, ServerPort &port, QString settingsFolder,
                                       platform::DialogService &dialogs, QWidget *parent)
    : QDialog(parent), m_server(server), m_port(port), m_folder(std::move(settingsFolder)), m_dialogs(dialogs)
{
    setWindowTitle("Setup");
    const TrovaskSettings &s = server.settings();
    auto *form = new QFormLayout(this);
    form->addRow("COM port:", m_portNumber = platform::spinBox(0, TrovaskSettings::kMaxPortNumber, s.portNumber));
    // The rate's position in trovaskBaudRates plus one: "9600" sits at position 4, so the spin box
    // starts at 5.
    const int baud = static_cast<int>(trovaskBaudRates().indexOf(s.baudRate)) + 1;
    auto *baudRow = new QHBoxLayout;
    baudRow->addWidget(m_baudIndex = platform::spinBox(1, static_cast<int>(trovaskBaudRates().size()), baud));
    baudRow->addWidget(m_baudText = new QLabel(s.baudRate));
    form->addRow("Baud rate:", baudRow);
    m_startAzimuth = platform::spinBox(TrovaskSettings::kMinStart, TrovaskSettings::kMaxStart, s.startAzimuth);
    m_startElevation = platform::spinBox(TrovaskSettings::kMinStart, TrovaskSettings::kMaxStart, s.startElevation);
    form->addRow("Start azimuth:", m_startAzimuth);
    form->addRow("Start elevation:", m_startElevation);

    auto *turning = new QGroupBox(" Azimuth rotor turns in  ");
    auto *turningLayout = new QHBoxLayout(turning);
    m_turningPoint = new QButtonGroup(this);
    for (const char *item : {"South", "North"}) {
        auto *button = new QRadioButton(item);
        // Ids follow insertion order, South 0 and North 1, which is what save tests with
        // checkedId.
        m_turningPoint->addButton(button, m_turningPoint->buttons().size());
        turningLayout->addWidget(button);
    }
    // Any turning point other than 'S' checks North.
    m_turningPoint->button(s.turningPoint == 'S' ? 0 : 1)->setChecked(true);
    form->addRow(turning);

    auto *buttons = new QHBoxLayout;
    auto *saveButton = new QPushButton("Save");
    auto *cancel = new QPushButton("Cancel");
    buttons->addWidget(saveButton);
    buttons->addWidget(cancel);
    form->addRow(buttons);

    // The chosen rate is applied to the port at once.
    connect(m_baudIndex, &QSpinBox::valueChanged, this, [this](int index) {
        // The spin box runs from 1 to the list size, so index - 1 always names a list entry: 5
        // gives "9600".
        const QString rate = trovaskBaudRates().value(index - 1);
        m_baudText->setText(rate);
        m_port.setBaudRate(rate.toInt());
    });
    connect(saveButton, &QPushButton::clicked, this, [this] { save(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Below the main window, or above it without room; shifted away from the nearer edge.
    adjustSize();
    // The parent is dereferenced here, so this dialog must be given one.
    const QRect main = parent->frameGeometry();
    const QRect screen = parent->screen()->availableGeometry();
    // If the dialog's height still fits above the screen's bottom when placed at the main window's
    // bottom edge it goes there; otherwise its bottom meets the main window's top.
    const int top = main.bottom() + height() < screen.bottom() ? main.bottom() : main.top() - height();
    // Shifted half the main window's width towards the screen centre: a main window on the left
    // half moves the dialog right.
    const int shift = main.center().x() < screen.center().x() ? main.width() / 2 : -main.width() / 2;
    platform::placeOnScreen(*this, main.left() + shift, top);
}

void TrovaskSetupDialog::save()
{
    TrovaskSettings &s = m_server.settings();
    // A copy taken before the fields are applied, to tell afterwards whether port or baud rate
    // changed.
    const TrovaskSettings before = s;
    // The server's live settings are changed before the write, so they stay changed even when
    // writing fails below.
    s.portNumber = m_portNumber->value();
    s.baudRate = trovaskBaudRates().value(m_baudIndex->value() - 1);
    s.startAzimuth = m_startAzimuth->value();
    s.startElevation = m_startElevation->value();
    s.turningPoint = m_turningPoint->checkedId() == 0 ? 'S' : 'N';
    try {
        s.write(m_folder);
    } catch (const platform::SettingsError &e) {
        // After a write error the dialog stays open and no restart notice is shown.
        m_dialogs.error(QString::fromStdString(e.what()));
        return;
    }
    // Only port and baud rate need a restart; the other fields are already in use through the
    // server's settings.
    if (s.portNumber != before.portNumber || s.baudRate != before.baudRate)
        m_dialogs.inform("COM port number or baudrate changed, restart program!");
    accept();
}

} // namespace velkora::rotorservers::trovask
