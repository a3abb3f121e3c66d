#pragma once
// The satellite letters A to L: enabled for the tracked satellites, white
// while a satellite is above the horizon; a click makes it the main satellite.
// Laid out in rows of the given number of columns: the map window's block,
// Morvane's column beside its list.

#include "tracker/TrackingEngine.h"

#include <QFont>
#include <QSize>
#include <QWidget>

#include <array>

class QToolButton;

namespace velkora::trackerapp {

class LetterPanel : public QWidget {
    Q_OBJECT
public:
    LetterPanel(int columns, int spacing, const QFont &font, QSize buttonSize, QWidget *parent);

    void showLetters(const std::array<tracker::LetterView, tracker::kLetters> &letters);
    // The larger windows have larger letters.
    void setLetterFont(const QFont &font, QSize buttonSize);

signals:
    void chosen(int letter);

private:
    std::array<QToolButton *, tracker::kLetters> m_buttons{};
};

} // namespace velkora::trackerapp
