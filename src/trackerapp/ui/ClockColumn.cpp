/*
 * Stacks the sunlight label over the clock box, with a stretch below that keeps both at the top of
 * the column. setScale sizes the box first so the label can take the box's width. showClock hides
 * the label when no illumination is given, and otherwise writes its text and colours.
 */
#include "trackerapp/ui/ClockColumn.h"

#include "trackerapp/ui/ClockBox.h"
#include "trackerapp/ui/MainWindowFonts.h"
#include "trackerapp/ui/StyleSheets.h"

#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace velkora::trackerapp {

ClockColumn::ClockColumn(int dotsPerInch, QWidget *parent)
    : QWidget(parent), m_dotsPerInch(dotsPerInch), m_illumination(new QLabel(this)),
      m_clock(new ClockBox(dotsPerInch, this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(1);
    m_illumination->setObjectName("lblIllumination");
    m_illumination->setAlignment(Qt::AlignCenter);
    column->addWidget(m_illumination);
    column->addWidget(m_clock);
    column->addStretch(1);
}

void ClockColumn::setScale(double scale)
{
    m_clock->setScale(scale);
    m_illumination->setFont(fixedFont(static_cast<int>(std::lround(7 * scale)), m_dotsPerInch, true));
    // This is read after the box's setScale, because the box's fixed size sets its minimum width.
    m_illumination->setFixedWidth(m_clock->minimumWidth());
}

void ClockColumn::showClock(const tracker::TrackingView &view, const std::optional<map::Illumination> &illumination)
{
    m_clock->showTime(view);
    m_illumination->setVisible(illumination.has_value());
    if (!illumination)
        return;
    m_illumination->setText(illumination->text);
    setStyleSheetIfChanged(m_illumination, QString("color: %1; background-color: %2;")
                                               .arg(illumination->foreground.name(), illumination->background.name()));
}

} // namespace velkora::trackerapp
