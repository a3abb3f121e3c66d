#pragma once
// panRxTx with its header row panFrequencyHeader: the two frequency lines, the
// correction labels and the five passband step buttons.

#include <QList>
#include <QWidget>

#include <functional>

class QGridLayout;
class QLabel;
class QToolButton;

namespace velkora::radio {
struct FrequencyPanel;
}

namespace velkora::trackerapp {

// The header over the step buttons, by the window's layout state at start-up;
// each of its figures stands over its button.
QString stepHeader(int layoutState);

class FrequencyPanelView : public QWidget {
    Q_OBJECT
public:
    // step is called with the signed size of a passband step in Hz.
    FrequencyPanelView(int layoutState, int dotsPerInch, std::function<void(int hz)> step, QWidget *parent);

    // orbitKnown false: the main satellite cannot be computed, so there is no
    // frequency to show, only "--" where the frequencies stand.
    void show(const radio::FrequencyPanel &panel, bool orbitKnown = true);
    // Fonts and button sizes times the window size's control scale.
    void setScale(double scale);

private:
    int m_dotsPerInch;
    QList<QLabel *> m_headerLabels;
    QList<QToolButton *> m_stepArrows;
    QGridLayout *m_stepGrid;
    QLabel *m_receiveCorrection;
    QLabel *m_transmitCorrection;
    QLabel *m_firstLine;
    QLabel *m_secondLine;
};

} // namespace velkora::trackerapp
