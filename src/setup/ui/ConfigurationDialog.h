#pragma once
// "Configurations": pick one of the four configurations; OK switches to it
// (the tracker restarts), Cancel hides the dialog.

#include <QDialog>

class QButtonGroup;

namespace velkora::setup {

class ConfigurationChoice;

class ConfigurationDialog : public QDialog {
public:
    ConfigurationDialog(ConfigurationChoice &choice, QWidget *parent);

protected:
    void showEvent(QShowEvent *event) override;

private:
    ConfigurationChoice &m_choice;
    QButtonGroup *m_items;
};

} // namespace velkora::setup
