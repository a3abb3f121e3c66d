/*
 * Shows a modal dialog with one radio button per configuration, whose button-group id is the
 * configuration index. OK hands the checked id to the ConfigurationChoice and closes only when the
 * tracker is quitting.
 */
#include "setup/ui/ConfigurationDialog.h"

#include "setup/ConfigurationChoice.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velkora::setup {

ConfigurationDialog::ConfigurationDialog(ConfigurationChoice &choice, QWidget *parent) : QDialog(parent), m_choice(choice)
{
    setWindowTitle("Configurations");
    setModal(true);
    auto *box = new QGroupBox(this);
    auto *itemLayout = new QVBoxLayout(box);
    m_items = new QButtonGroup(this);
    for (int i = 0; i < tracker::Configuration::kCount; ++i) {
        // Shown numbers start at 1 while ids start at 0, so "Config. 1" is index 0.
        auto *item = new QRadioButton(QString("Config. %1").arg(i + 1), box);
        m_items->addButton(item, i);
        itemLayout->addWidget(item);
    }
    auto *ok = new QPushButton("OK", this);
    auto *cancel = new QPushButton("Cancel", this);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(box);
    layout->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, [this] {
        // With nothing checked, checkedId() is -1, which choose rejects, so the dialog stays open.
        if (m_choice.choose(m_items->checkedId()))
            accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_items->button(m_choice.active())->setChecked(true);
}

void ConfigurationDialog::showEvent(QShowEvent *event)
{
    // The active configuration is checked again on each show, so a choice dropped with Cancel is
    // not shown again.
    m_items->button(m_choice.active())->setChecked(true);
    QDialog::showEvent(event);
}

} // namespace velkora::setup
