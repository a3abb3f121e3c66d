/*
 * Builds the modal rotor dialog and wires each control to RotorDialogModel or straight to
 * RotorControl. Field edits go to the model, which accepts or refuses them; checked beeps on a
 * refusal and sets Execute's state from the model. Execute, Park and a standard direction hide the
 * dialog once they act, and Continue just hides it. Saves run through saving, which reports
 * settings errors. open refreshes the labels and button states before each showing.
 */
#include "rotor/ui/RotorControlDialog.h"

#include "platform/SettingsFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace velkora::rotor {

RotorControlDialog::RotorControlDialog(RotorControl &control, QString dataFolder, platform::DialogService &dialogs,
                     const editions::RotorDialog &content, QWidget *parent)
    : QDialog(parent), m_control(control), m_model(control), m_dataFolder(std::move(dataFolder)), m_dialogs(dialogs)
{
    setWindowTitle("Rotor");
    setModal(true);
    auto *layout = new QGridLayout(this);

    auto *manual = new QGroupBox(content.manualTitle);
    auto *manualLayout = new QGridLayout(manual);
    manualLayout->addWidget(new QLabel("Elev."), 0, 0);
    manualLayout->addWidget(m_elevation = new QLineEdit, 0, 1);
    manualLayout->addWidget(new QLabel("0 - 90"), 0, 2);
    manualLayout->addWidget(new QLabel("Azim."), 1, 0);
    manualLayout->addWidget(m_azimuth = new QLineEdit, 1, 1);
    manualLayout->addWidget(new QLabel("0 - 360"), 1, 2);
    manualLayout->addWidget(m_execute = new QPushButton("Execute"), 2, 0, 1, 3);
    m_elevation->setObjectName("txtEl");
    m_azimuth->setObjectName("txtAz");
    m_execute->setObjectName("cmdOK");
    layout->addWidget(manual, 0, 0);

    auto *standard = new QGroupBox(content.directionsTitle);
    auto *standardLayout = new QGridLayout(standard);
    standardLayout->addWidget(m_directions = new QListWidget);
    m_directions->setObjectName("lstDirections");
    // The list rows follow the order of standardDirections, so a row index later picks its
    // direction from the same list.
    for (const StandardDirection &d : control.standardDirections())
        m_directions->addItem(d.listText());
    // The first direction starts selected when there is any.
    if (m_directions->count() > 0)
        m_directions->setCurrentRow(0);
    layout->addWidget(standard, 0, 1);

    layout->addWidget(createPark(content), 1, 0);
    layout->addWidget(createCorrections(content), 1, 1);
    // The position a rotor behind rotctld reports, kept fresh while the dialog is open.
    layout->addWidget(m_actualPosition = new QLabel, 3, 0, 1, 2);
    m_actualPosition->setObjectName("actualPosition");
    // The timer starts with the dialog and reads the model's actual position text once a second.
    auto *refresh = new QTimer(this);
    refresh->start(1000);
    connect(refresh, &QTimer::timeout, this, [this] { m_actualPosition->setText(m_model.actualPositionText()); });
    auto *continueButton = new QPushButton("Continue");
    continueButton->setObjectName("cmdCancel");
    layout->addWidget(continueButton, 2, 1);

    // Each edit goes to the model at once; a refused text beeps but is left in the field.
    connect(m_elevation, &QLineEdit::textEdited, this, [this](const QString &t) {
        checked(m_model.setManualElevation(t));
    });
    connect(m_azimuth, &QLineEdit::textEdited, this, [this](const QString &t) {
        checked(m_model.setManualAzimuth(t));
    });
    connect(m_execute, &QPushButton::clicked, this, [this] {
        // A refused execute beeps and keeps the dialog open; an accepted one hides it.
        if (!m_model.execute())
            QApplication::beep();
        else
            hide();
    });
    connect(m_directions, &QListWidget::itemClicked, this, [this] {
        const int row = m_directions->currentRow();
        // The click is ignored when no row is current or when the row has no direction behind it.
        if (row < 0 || row >= static_cast<int>(m_control.standardDirections().size()))
            return;
        // The direction is sent straight through RotorControl, not through the model, and then the
        // dialog hides.
        m_control.standardDirection(m_control.standardDirections()[static_cast<std::size_t>(row)]);
        hide();
    });
    connect(continueButton, &QPushButton::clicked, this, &QDialog::hide);
}

// "Park", with the park position's fields, the automatic park and its save where the edition has them.
QWidget *RotorControlDialog::createPark(const editions::RotorDialog &content)
{
    // The group gets its title only when the edition offers the park fields.
    auto *park = new QGroupBox(content.parkFields ? "Park Position:" : QString());
    auto *parkLayout = new QGridLayout(park);
    if (content.parkFields) {
        // The fields start from the park position held in the settings.
        auto *azimuth = new QLineEdit(QString::number(m_control.settings().parkAzimuth));
        auto *elevation = new QLineEdit(QString::number(m_control.settings().parkElevation));
        azimuth->setObjectName("edParkAz");
        elevation->setObjectName("edParkEl");
        parkLayout->addWidget(azimuth, 0, 0);
        parkLayout->addWidget(elevation, 0, 1);
        connect(azimuth, &QLineEdit::textEdited, this, [this](const QString &t) { checked(m_model.setParkAzimuth(t)); });
        connect(elevation, &QLineEdit::textEdited, this,
                [this](const QString &t) { checked(m_model.setParkElevation(t)); });
    }
    auto *parkButton = new QPushButton("Park");
    parkButton->setObjectName("cmdPark");
    parkLayout->addWidget(parkButton, 1, 0);
    connect(parkButton, &QPushButton::clicked, this, [this] {
        // A park the model refuses beeps and leaves the dialog open.
        if (!m_model.park())
            QApplication::beep();
        else
            hide();
    });
    if (content.autoParkAndSave) {
        auto *saveParkButton = new QPushButton("Save");
        saveParkButton->setObjectName("cmdSaveParkPos");
        saveParkButton->setToolTip("Saves park position and setting of auto park option");
        parkLayout->addWidget(saveParkButton, 1, 1);
        auto *autoPark = new QCheckBox("Park automatically after Pass");
        autoPark->setObjectName("chkPark");
        parkLayout->addWidget(autoPark, 2, 0, 1, 2);
        // The checkbox changes the setting in memory at once; writing it to the file is left to
        // the Save button's call into the model.
        autoPark->setChecked(m_control.settings().autoPark);
        connect(autoPark, &QCheckBox::toggled, this, [this](bool on) { m_control.settings().autoPark = on; });
        connect(saveParkButton, &QPushButton::clicked, this, [this] {
            saving([this] { m_model.saveParkPosition(m_dataFolder); });
        });
    }
    return park;
}

// The correction steps: whole degrees in memory for corrections from the
// station file, else 1, 0.1 and 0.01 degrees of AntKorr.SQF's with "Save Corr.".
QWidget *RotorControlDialog::createCorrections(const editions::RotorDialog &content)
{
    auto *corrections = new QGroupBox(content.correctionTitle);
    auto *correctionLayout = new QGridLayout(corrections);
    correctionLayout->addWidget(new QLabel("Elev."), 0, 0);
    correctionLayout->addWidget(m_elevationCorrection = new QLabel, 0, 1);
    correctionLayout->addWidget(new QLabel("Azim."), 1, 0);
    correctionLayout->addWidget(m_azimuthCorrection = new QLabel, 1, 1);
    m_elevationCorrection->setObjectName("txtElevationCorrection");
    m_azimuthCorrection->setObjectName("txtAzimuthCorrection");
    const bool inMemory = m_control.rules().stationFileCorrections;
    // In memory only whole-degree steps exist; otherwise three step sizes give three pairs of
    // columns.
    const std::vector<double> steps = inMemory ? std::vector<double>{1.0} : std::vector<double>{1.0, 0.1, 0.01};
    // Each step takes two columns, plus then minus, from column 2 on, with elevation in row 0 and
    // azimuth in row 1: steps 1, 0.1 and 0.01 fill columns 2 to 7 with 12 buttons.
    int column = 2;
    for (const double step : steps) {
        for (const bool elevation : {true, false}) {
            for (const int sign : {+1, -1}) {
                auto *button = new QPushButton((sign > 0 ? "+" : "-") + QString::number(step));
                correctionLayout->addWidget(button, elevation ? 0 : 1, column + (sign > 0 ? 0 : 1));
                // The step is kept with each button so open can enable only the steps the model
                // allows.
                m_correctionButtons.emplace_back(button, step);
                connect(button, &QPushButton::clicked, this, [this, inMemory, step, elevation, sign] {
                    // In-memory corrections step by sign alone through RotorControl. The others
                    // add the signed step to the steering correction, which resends the current
                    // target.
                    if (inMemory)
                        m_control.stepEditionCorrection(elevation, sign);
                    else if (elevation)
                        m_control.steering().adjustElevationCorrection(sign * step);
                    else
                        m_control.steering().adjustAzimuthCorrection(sign * step);
                    // The labels are read again from the model after every step.
                    refreshCorrections();
                });
            }
        }
        column += 2;
    }
    // Only corrections kept in the file get a save button.
    if (!inMemory) {
        auto *saveCorrections = new QPushButton("Save Corr.");
        saveCorrections->setObjectName("cmdSaveCorrections");
        correctionLayout->addWidget(saveCorrections, 2, 0, 1, 2);
        connect(saveCorrections, &QPushButton::clicked, this, [this] {
            saving([this] { m_model.saveCorrections(m_dataFolder); });
        });
    }
    return corrections;
}

void RotorControlDialog::saving(const std::function<void()> &save)
{
    // Only SettingsError is caught and shown through the dialog service; other exceptions pass on
    // to the caller.
    try {
        save();
    } catch (const platform::SettingsError &e) {
        m_dialogs.error(QString::fromStdString(e.what()));
    }
}

void RotorControlDialog::checked(bool accepted)
{
    if (!accepted)
        QApplication::beep();
    // Execute's state is recomputed after every edit, whether it was accepted or not.
    m_execute->setEnabled(m_model.executeEnabled());
}

void RotorControlDialog::refreshCorrections()
{
    m_elevationCorrection->setText(m_model.elevationCorrectionText());
    m_azimuthCorrection->setText(m_model.azimuthCorrectionText());
}

void RotorControlDialog::open()
{
    // Everything the form shows is refreshed before QDialog::open, so the values are current when
    // the dialog appears.
    m_actualPosition->setText(m_model.actualPositionText());
    m_execute->setEnabled(m_model.executeEnabled());
    refreshCorrections();
    // Each correction button is enabled only when the model allows its step.
    for (const auto &[button, step] : m_correctionButtons)
        button->setEnabled(m_model.correctionStepEnabled(step));
    QDialog::open();
}

} // namespace velkora::rotor
