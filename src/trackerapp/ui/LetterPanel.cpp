/*
 * Makes a grid of tool buttons, one per tracker letter, filled row by row, and a click emits
 * chosen with the letter's index. showLetters sets each button's enabled state, hint and colours
 * from the tracker's letter views, which use the same indexing.
 */
#include "trackerapp/ui/LetterPanel.h"

#include "trackerapp/ui/StyleSheets.h"

#include <QGridLayout>
#include <QToolButton>

namespace velkora::trackerapp {

LetterPanel::LetterPanel(int columns, int spacing, const QFont &font, QSize buttonSize, QWidget *parent)
    : QWidget(parent)
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(spacing);
    for (int k = 0; k < tracker::kLetters; ++k) {
        auto *button = new QToolButton(this);
        button->setText(QString(tracker::letterChar(k)));
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        // k is captured by value, so each button reports its own index.
        connect(button, &QToolButton::clicked, this, [this, k] { emit chosen(k); });
        m_buttons[k] = button;
        // With 6 columns, letter 7 sits at row 1, column 1; with 1 column, each letter has a row
        // of its own.
        grid->addWidget(button, k / columns, k % columns);
    }
    setLetterFont(font, buttonSize);
}

void LetterPanel::setLetterFont(const QFont &font, QSize buttonSize)
{
    for (QToolButton *button : m_buttons) {
        button->setFont(font);
        button->setFixedSize(buttonSize);
    }
}

void LetterPanel::showLetters(const std::array<tracker::LetterView, tracker::kLetters> &letters)
{
    for (int k = 0; k < tracker::kLetters; ++k) {
        const tracker::LetterView &letter = letters[k];
        m_buttons[k]->setEnabled(letter.enabled);
        m_buttons[k]->setToolTip(letter.hint);
        // A satellite that cannot be computed is struck out in dark red.
        const QString colours = letter.usable
                                    ? QString("background-color: %1; color: black;")
                                          .arg(horizonColour(letter.colour == tracker::LetterColour::White))
                                    : QString("background-color: #800000; color: white; text-decoration: line-through;");
        // A disabled button keeps its background, but its text turns gray whatever colour the
        // usable state gave it.
        setStyleSheetIfChanged(m_buttons[k],
                               "QToolButton { " + colours + " } QToolButton:disabled { color: gray; }");
    }
}

} // namespace velkora::trackerapp
