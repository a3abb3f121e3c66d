/*
 * A dialog for entering a mean anomaly. Every text change reruns parseMeanAnomalyInput, which
 * shows or hides the error label and enables or disables OK, so applied is emitted only with a
 * value that parsed. Cancel and Escape go through reject, which also emits left.
 */
#include "trackerapp/ui/MeanAnomalyDialog.h"

#include "tracker/TrackingEngine.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velkora::trackerapp {

MeanAnomalyDialog::MeanAnomalyDialog(QWidget *parent)
    : QDialog(parent), m_field(new QLineEdit(this)), m_error(new QLabel(tracker::kMeanAnomalyInvalid, this)),
      m_ok(new QPushButton("OK", this))
{
    setWindowTitle("MA");
    auto *cancel = new QPushButton("Cancel", this);
    m_error->setStyleSheet("color: red;");
    auto *form = new QFormLayout(this);
    form->addRow("MA (0 - 256)", m_field);
    form->addRow(m_error);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    form->addRow(buttons);
    m_ok->setDefault(true);

    connect(m_field, &QLineEdit::textChanged, this, &MeanAnomalyDialog::validate);
    // Return clicks OK only while OK is enabled, so invalid text applies nothing.
    connect(m_field, &QLineEdit::returnPressed, this, [this] {
        if (m_ok->isEnabled())
            m_ok->click();
    });
    // The text is parsed again rather than stored from validate; the dialog does not close after
    // applied.
    connect(m_ok, &QPushButton::clicked, this, [this] {
        if (const auto value = tracker::parseMeanAnomalyInput(m_field->text()))
            emit applied(*value);
    });
    connect(cancel, &QPushButton::clicked, this, &MeanAnomalyDialog::reject);
    reset();
}

void MeanAnomalyDialog::reset()
{
    // validate shows the label again straight away if the current text does not parse.
    m_error->hide();
    validate();
}

void MeanAnomalyDialog::validate()
{
    const bool valid = tracker::parseMeanAnomalyInput(m_field->text()).has_value();
    m_error->setVisible(!valid);
    m_ok->setEnabled(valid);
}

void MeanAnomalyDialog::reject()
{
    // left is emitted after the base class has closed the dialog.
    QDialog::reject();
    emit left();
}

} // namespace velkora::trackerapp
