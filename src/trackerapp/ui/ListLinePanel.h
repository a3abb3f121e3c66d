#pragma once
// Under the map: the main satellite's list line with its header, white while
// the satellite is above the horizon, and the letters of the tracked satellites.

#include "tracker/TrackingEngine.h"

#include <QWidget>

class QLabel;

namespace velkora::trackerapp {

class LetterPanel;

class ListLinePanel : public QWidget {
    Q_OBJECT
public:
    ListLinePanel(int dotsPerInch, QWidget *parent);

    // The list font follows the window size.
    void setFontPoints(int points);
    void showLine(const tracker::TrackingView &view);

signals:
    void letterChosen(int letter);

private:
    int m_dotsPerInch;
    QLabel *m_header;
    QLabel *m_line;
    LetterPanel *m_letters;
};

} // namespace velkora::trackerapp
