/*
 * Builds the setup form from spin boxes whose labels echo the chosen baud text and code
 * characters, fills it from the server's settings in memory, and places itself below or above the
 * main window. "Store" copies the form into the server's settings and writes the file; "Cancel"
 * restores the settings from the file. Changing the baud index sets the open port's rate at once,
 * before anything is stored.
 */
#include "rotorservers/pelmira/ui/PelmiraSetupDialog.h"

#include "platform/SettingsFile.h"
#include "platform/ui/PlaceOnScreen.h"
#include "platform/ui/SpinBox.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>

namespace velkora::rotorservers::pelmira {

namespace {

QHBoxLayout *row(QWidget *a, QWidget *b)
{
    // The layout has no parent here; addRow on the form takes ownership of it.
    auto *layout = new QHBoxLayout;
    layout->addWidget(a);
    layout->addWidget(b);
    return layout;
}

} // namespace

PelmiraSetupDialog::PelmiraSetupDialog(PelmiraServer &server, ServerPort &port, QString settingsFolder,
                                       platform::DialogService &dialogs, QWidget *parent)
    : QDialog(parent), m_server(server), m_port(port), m_folder(std::move(settingsFolder)), m_dialogs(dialogs)
{
    setWindowTitle("Rotor Server Setup");
    auto *form = new QFormLayout(this);
    form->addRow("COM port:", m_portNumber = platform::spinBox(0, PelmiraSettings::kMaxPortNumber, 0));
    // The index counts from 1; index - 1 selects the rate text in pelmiraBaudRates().
    m_baudIndex = platform::spinBox(1, static_cast<int>(pelmiraBaudRates().size()), 1);
    form->addRow("Baud rate:", row(m_baudIndex, m_baudText = new QLabel));
    m_code1 = platform::spinBox(PelmiraSettings::kMinCode, PelmiraSettings::kMaxCode, PelmiraSettings::kMinCode);
    m_code2 = platform::spinBox(PelmiraSettings::kMinCode, PelmiraSettings::kMaxCode, PelmiraSettings::kMinCode);
    form->addRow("Code 1:", row(m_code1, m_code1Text = new QLabel));
    form->addRow("Code 2:", row(m_code2, m_code2Text = new QLabel));
    auto *defaults = new QPushButton("Default");
    auto *storeButton = new QPushButton("Store");
    auto *cancelButton = new QPushButton("Cancel");
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {defaults, storeButton, cancelButton})
        buttons->addWidget(b);
    form->addRow(buttons);

    connect(m_baudIndex, &QSpinBox::valueChanged, this, [this](int index) {
        PelmiraSettings probe;
        probe.baudRate = pelmiraBaudRates().value(index - 1);
        m_baudText->setText(probe.baudRate);
        // A throwaway settings object reuses portBaud, so index 9 ("76800") sets the port to
        // 57600.
        m_port.setBaudRate(probe.portBaud()); // applied at once
    });
    connect(m_code1, &QSpinBox::valueChanged, this,
            [this](int code) { m_code1Text->setText(PelmiraSettings::codeText(code)); });
    connect(m_code2, &QSpinBox::valueChanged, this,
            [this](int code) { m_code2Text->setText(PelmiraSettings::codeText(code)); });
    connect(defaults, &QPushButton::clicked, this, [this] { showSettings(PelmiraSettings::defaults()); });
    connect(storeButton, &QPushButton::clicked, this, [this] { store(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { cancel(); });
    // Called after the connections, so each spin box whose value changes runs its handler,
    // including the one that sets the port's baud rate.
    showSettings(server.settings());
    // Beside the main window, below it, or above it where there is no room below.
    adjustSize();
    const QRect main = parent->frameGeometry();
    const QRect screen = parent->screen()->availableGeometry();
    // With the main window's bottom at 400, a dialog height of 200 and the screen bottom at 1000,
    // 605 <= 1000 gives top 405; otherwise the dialog ends 5 pixels above the main window.
    const int top = main.bottom() + 5 + height() <= screen.bottom() ? main.bottom() + 5 : main.top() - 5 - height();
    platform::placeOnScreen(*this, main.left(), top);
}

void PelmiraSetupDialog::showSettings(const PelmiraSettings &settings)
{
    m_portNumber->setValue(settings.portNumber);
    m_baudIndex->setValue(static_cast<int>(pelmiraBaudRates().indexOf(settings.baudRate)) + 1);
    m_baudText->setText(settings.baudRate);
    m_code1->setValue(settings.code1);
    m_code2->setValue(settings.code2);
    m_code1Text->setText(PelmiraSettings::codeText(settings.code1));
    m_code2Text->setText(PelmiraSettings::codeText(settings.code2));
}

void PelmiraSetupDialog::store()
{
    PelmiraSettings &s = m_server.settings();
    s.portNumber = m_portNumber->value();
    // The baud is kept as the list's text, not as the index.
    s.baudRate = pelmiraBaudRates().value(m_baudIndex->value() - 1);
    s.code1 = m_code1->value();
    s.code2 = m_code2->value();
    try {
        s.write(m_folder);
    } catch (const platform::SettingsError &e) {
        // On a write failure the dialog stays open, while the settings in memory already hold the
        // form's values.
        m_dialogs.error(QString::fromStdString(e.what()));
        return;
    }
    m_dialogs.inform("Settings changed, re-start Velkora!");
    accept();
}

void PelmiraSetupDialog::cancel()
{
    try {
        // Replaces the settings in memory with the file's, undoing values taken over by a failed
        // store.
        m_server.settings() = PelmiraSettings::read(m_folder);
    } catch (const platform::SettingsError &) {
        // Nothing stored yet: the settings in memory stay.
    }
    reject();
}

} // namespace velkora::rotorservers::pelmira
