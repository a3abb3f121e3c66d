#pragma once
// "Speech": voice, rate, volume and pitch, the running announcement switch,
// "Test" and "Save". A thin form over speech::Talk; every move of a control
// goes to the model at once, and showing the dialog fills it from the model.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QScrollBar;

namespace velkora::speech {

class Talk;

class SpeechSetupDialog : public QDialog {
    Q_OBJECT
public:
    explicit SpeechSetupDialog(Talk &talk, QWidget *parent = nullptr);
    // The controls take the model's positions and the switch.
    void refresh();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QScrollBar *addScale(const QString &caption, int low, int high, void (Talk::*set)(int));

    Talk &m_talk;
    QComboBox *m_voice;
    QScrollBar *m_rate;
    QScrollBar *m_volume;
    QScrollBar *m_pitch;
    QCheckBox *m_announce;
};

} // namespace velkora::speech
