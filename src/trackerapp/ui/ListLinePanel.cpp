/*
 * Lays out the list header and the main satellite's list line in a column, with a block of letter
 * buttons to their right whose choices are passed on as letterChosen. showLine writes the
 * tracker's header and line, colours the line by whether the main satellite is above the horizon,
 * and updates the letters. setFontPoints resizes all three from one point size.
 */
#include "trackerapp/ui/ListLinePanel.h"

#include "trackerapp/ui/LetterPanel.h"
#include "trackerapp/ui/MainWindowFonts.h"
#include "trackerapp/ui/StyleSheets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace velkora::trackerapp {

namespace {

QFont letterFont(int points, int dotsPerInch) { return fixedFont(points, dotsPerInch, true); }

// Each letter as wide as a "W" with a margin.
QSize letterSize(const QFont &font)
{
    const QFontMetrics metrics(font);
    // For example, a 'W' 10 pixels wide in a font 15 pixels high gives letters of 18 x 17.
    return QSize(metrics.horizontalAdvance('W') + 8, metrics.height() + 2);
}

// Two rows of six letters, in the list's font.
LetterPanel *letterBlock(int dotsPerInch, QWidget *parent)
{
    const QFont font = letterFont(10, dotsPerInch);
    // The block starts at 10 points, and setFontPoints later replaces both its font and its button
    // size.
    auto *letters = new LetterPanel(6, 1, font, letterSize(font), parent);
    letters->setObjectName("panLetters");
    return letters;
}

} // namespace

ListLinePanel::ListLinePanel(int dotsPerInch, QWidget *parent)
    : QWidget(parent), m_dotsPerInch(dotsPerInch), m_header(new QLabel(this)), m_line(new QLabel(this)),
      m_letters(letterBlock(dotsPerInch, this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *list = new QVBoxLayout;
    m_header->setObjectName("lblListHeader");
    m_line->setObjectName("lblListLine");
    m_line->setAutoFillBackground(true);
    // The list line is cut at the window's edge rather than widening it.
    for (QLabel *label : {m_header, m_line})
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    list->addWidget(m_header);
    list->addWidget(m_line);
    layout->addLayout(list, 1);
    layout->addWidget(m_letters);
    // The letter index from the block is re-emitted unchanged, signal to signal.
    connect(m_letters, &LetterPanel::chosen, this, &ListLinePanel::letterChosen);
}

void ListLinePanel::setFontPoints(int points)
{
    m_header->setFont(fixedFont(points, m_dotsPerInch));
    // The line is bold and the header is not, and the letters follow the same point size.
    m_line->setFont(fixedFont(points, m_dotsPerInch, true));
    const QFont letters = letterFont(points, m_dotsPerInch);
    m_letters->setLetterFont(letters, letterSize(letters));
}

void ListLinePanel::showLine(const tracker::TrackingView &view)
{
    m_header->setText(view.listHeader);
    m_line->setText(view.listLine);
    setStyleSheetIfChanged(m_line, QString("background-color: %1; color: black;").arg(horizonColour(view.mainAboveHorizon)));
    m_letters->showLetters(view.letters);
}

} // namespace velkora::trackerapp
