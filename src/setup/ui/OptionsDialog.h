#pragma once
// "Options": the start switches, some taking effect at once. A thin form over
// setup::Options, filled again each time it is shown.

#include <QDialog>

#include <utility>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QSpinBox;

namespace velkora::setup {

class Options;
enum class StartOption;

class OptionsDialog : public QDialog {
public:
    OptionsDialog(Options &options, QWidget *parent);
    // Shows the model's values and which choices are open.
    void refresh();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showTxStopLabel();

    Options &m_options;
    std::vector<std::pair<StartOption, QCheckBox *>> m_startBoxes;
    QCheckBox *m_localTime;
    QCheckBox *m_groundTrack;
    QButtonGroup *m_windowSize;
    QButtonGroup *m_centre;
    QButtonGroup *m_orbitModel;
    QButtonGroup *m_maps;
    QSpinBox *m_redraw;
    QSpinBox *m_txStop;
    QLabel *m_txStopLabel;
    QGroupBox *m_dtrBox;
    QButtonGroup *m_dtr;
};

} // namespace velkora::setup
