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
        button->setFont(font);
        button->setFixedSize(buttonSize);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::clicked, this, [this, k] { emit chosen(k); });
        m_buttons[k] = button;
        grid->addWidget(button, k / columns, k % columns);
    }
}

void LetterPanel::showLetters(const std::array<tracker::LetterView, tracker::kLetters> &letters)
{
    for (int k = 0; k < tracker::kLetters; ++k) {
        const tracker::LetterView &letter = letters[k];
        m_buttons[k]->setEnabled(letter.enabled);
        m_buttons[k]->setToolTip(letter.hint);
        setStyleSheetIfChanged(m_buttons[k], QString("QToolButton { background-color: %1; color: black; } "
                                                     "QToolButton:disabled { color: gray; }")
                                                 .arg(horizonColour(letter.colour == tracker::LetterColour::White)));
    }
}

} // namespace velkora::trackerapp
