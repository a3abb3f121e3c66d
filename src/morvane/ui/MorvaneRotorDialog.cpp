/*
 * Builds the rotor dialog over a RotorControl that it keeps by reference, with a RotorDialogModel
 * made from the same control. Typed elevation and azimuth go to the model as they are edited, and
 * Execute hands the move to the model. A false result from any of these only beeps. The plus and
 * minus buttons pass +1 or -1 to the control's edition corrections and redisplay both values. A
 * click in the standard-directions list and Park go straight to the control, and Continue just
 * accepts the dialog.
 */
#include "morvane/ui/MorvaneRotorDialog.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace velkora::morvane {

MorvaneRotorDialog::MorvaneRotorDialog(rotor::RotorControl &control, QWidget *parent)
    : QDialog(parent), m_control(control), m_model(control)
{
    setWindowTitle("Rotor");
    auto *layout = new QGridLayout(this);

    auto *manual = new QGroupBox("Manual settings");
    auto *manualLayout = new QGridLayout(manual);
    manualLayout->addWidget(new QLabel("Elev."), 0, 0);
    manualLayout->addWidget(m_elevation = new QLineEdit, 0, 1);
    manualLayout->addWidget(new QLabel("0 - 90"), 0, 2);
    manualLayout->addWidget(new QLabel("Azim."), 1, 0);
    manualLayout->addWidget(m_azimuth = new QLineEdit, 1, 1);
    manualLayout->addWidget(new QLabel("0 - 360"), 1, 2);
    auto *execute = new QPushButton("Execute");
    manualLayout->addWidget(execute, 2, 0, 1, 3);
    m_elevation->setObjectName("txtEl");
    m_azimuth->setObjectName("txtAz");
    layout->addWidget(manual, 0, 0);

    auto *steps = new QGroupBox("1deg. correction");
    auto *stepLayout = new QGridLayout(steps);
    stepLayout->addWidget(new QLabel("Elev."), 0, 0);
    stepLayout->addWidget(m_elevationCorrection = new QLabel, 0, 1);
    stepLayout->addWidget(new QLabel("Azim."), 1, 0);
    stepLayout->addWidget(m_azimuthCorrection = new QLabel, 1, 1);
    m_elevationCorrection->setObjectName("lblElCorrection");
    m_azimuthCorrection->setObjectName("lblAzCorrection");
    // The nested loops make four buttons. Row 0 is elevation and row 1 azimuth; column 2 holds
    // plus and column 3 minus. Their object names run cmdElPlus, cmdElMinus, cmdAzPlus,
    // cmdAzMinus.
    for (const bool elevation : {true, false}) {
        for (const int sign : {+1, -1}) {
            auto *button = new QPushButton(sign > 0 ? "+" : "-");
            button->setObjectName(QString(elevation ? "cmdEl" : "cmdAz") + (sign > 0 ? "Plus" : "Minus"));
            // Push buttons in a QDialog are auto-default, so Enter could trigger one. Turning that
            // off keeps Enter from stepping a correction.
            button->setAutoDefault(false);
            connect(button, &QPushButton::clicked, this, [this, elevation, sign] {
                m_control.stepEditionCorrection(elevation, sign);
                showCorrections();
            });
            stepLayout->addWidget(button, elevation ? 0 : 1, sign > 0 ? 2 : 3);
        }
    }
    layout->addWidget(steps, 1, 0);

    auto *standard = new QGroupBox("Standard directions");
    auto *standardLayout = new QVBoxLayout(standard);
    standardLayout->addWidget(m_directions = new QListWidget);
    m_directions->setObjectName("lstStandR");
    // The list rows follow the order of standardDirections(), which the click handler below relies
    // on to map a row to its direction.
    for (const rotor::StandardDirection &d : control.standardDirections())
        m_directions->addItem(d.listText());
    layout->addWidget(standard, 0, 1, 2, 1);

    auto *park = new QPushButton("Park");
    auto *continueButton = new QPushButton("Continue");
    layout->addWidget(park, 2, 0);
    layout->addWidget(continueButton, 2, 1);

    // textEdited fires only for the user's edits, not for setText. Each edit passes the whole
    // current text to the model.
    connect(m_elevation, &QLineEdit::textEdited, this,
            [this](const QString &t) { accepted(m_model.setManualElevation(t)); });
    connect(m_azimuth, &QLineEdit::textEdited, this, [this](const QString &t) { accepted(m_model.setManualAzimuth(t)); });
    connect(execute, &QPushButton::clicked, this, [this] { accepted(m_model.execute()); });
    connect(m_directions, &QListWidget::itemClicked, this, [this] {
        const int row = m_directions->currentRow();
        // The check drops a click when there is no current row (-1) and any row beyond the
        // control's directions.
        if (row >= 0 && row < static_cast<int>(m_control.standardDirections().size()))
            m_control.standardDirection(m_control.standardDirections()[row]);
    });
    // To the position of ParkPos.SQF, which this dialog never changes.
    connect(park, &QPushButton::clicked, this, [this] { m_control.park(); });
    connect(continueButton, &QPushButton::clicked, this, &QDialog::accept);
    // Called once at opening so the labels show the corrections kept from earlier in the run.
    showCorrections();
}

void MorvaneRotorDialog::showCorrections()
{
    m_elevationCorrection->setText(QString::number(m_control.editionCorrections().dialogElevation));
    m_azimuthCorrection->setText(QString::number(m_control.editionCorrections().dialogAzimuth));
}

void MorvaneRotorDialog::accepted(bool ok)
{
    // A refused value or move gives only a beep; the dialog stays as it is.
    if (!ok)
        QApplication::beep();
}

} // namespace velkora::morvane
