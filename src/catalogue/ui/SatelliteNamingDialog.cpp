/*
 * Edits the naming options through a NamingOptionsEditor: radio buttons pick the naming choice and
 * a two-character field takes the identification letter. Each change goes to the editor at once,
 * and the editor's answer decides what the field shows. openDialog opens the editor before refresh
 * reads from it; Store closes the window only when the editor stores, and Cancel just closes it.
 */
#include "catalogue/ui/SatelliteNamingDialog.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velkora::catalogue {

SatelliteNamingDialog::SatelliteNamingDialog(NamingOptionsEditor &editor, QWidget *parent)
    : QDialog(parent), m_editor(editor), m_choices(new QButtonGroup(this)), m_identification(new QLineEdit)
{
    setWindowTitle("Sat-Namen");
    auto *box = new QGroupBox;
    auto *boxLayout = new QVBoxLayout(box);
    const QStringList captions = namingChoiceCaptions();
    for (int k = 0; k < captions.size(); ++k) {
        auto *radio = new QRadioButton(captions[k]);
        // The button id is the caption's index, cast to NamingChoice on click and back in refresh,
        // so the captions must follow the order of NamingChoice.
        m_choices->addButton(radio, k);
        boxLayout->addWidget(radio);
    }
    connect(m_choices, &QButtonGroup::idClicked, this,
            [this](int id) { m_editor.setChoice(static_cast<NamingChoice>(id)); });

    m_identification->setMaxLength(2);  // a second letter is still seen and refused
    connect(m_identification, &QLineEdit::textEdited, this,
            [this](const QString &typed) { m_identification->setText(m_editor.editIdentification(typed)); });

    auto *identificationRow = new QHBoxLayout;
    identificationRow->addWidget(new QLabel("Catalogue Number (I) or Intern. Designator (D): "));
    identificationRow->addWidget(m_identification);

    auto *storeButton = new QPushButton("Store");
    auto *cancelButton = new QPushButton("Cancel");
    connect(storeButton, &QPushButton::clicked, this, &SatelliteNamingDialog::store);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(storeButton);
    buttons->addWidget(cancelButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addLayout(identificationRow);
    layout->addWidget(new QLabel(" Changes require a program re-start to take effect!  "));
    layout->addLayout(buttons);
}

void SatelliteNamingDialog::openDialog()
{
    m_editor.open();
    refresh();
    show();
}

void SatelliteNamingDialog::refresh()
{
    // The group is exclusive: checking the editor's choice unchecks the others.
    m_choices->button(static_cast<int>(m_editor.choice()))->setChecked(true);
    m_identification->setText(m_editor.identification());
}

void SatelliteNamingDialog::store()
{
    // A failed store leaves the window open.
    if (m_editor.store())
        accept();
}

} // namespace velkora::catalogue
