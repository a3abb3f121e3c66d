/*
 * A framed, centred caption that takes its text, tooltip and enabled state from a
 * map::MapSwitchLabel. While enabled, it turns a left-button release into clicked and a left
 * double click into doubleClicked.
 */
#include "trackerapp/ui/SwitchLabel.h"

#include <QMouseEvent>

namespace velkora::trackerapp {

SwitchLabel::SwitchLabel(const QString &name, QWidget *parent) : QLabel(parent)
{
    setObjectName(name);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAlignment(Qt::AlignCenter);
    // A blank's breadth inside the frame: neighbouring captions never touch.
    setMargin(1);
    setCursor(Qt::PointingHandCursor);
}

void SwitchLabel::showState(const map::MapSwitchLabel &state)
{
    setText(state.caption);
    setToolTip(state.hint);
    setEnabled(state.enabled);
}

void SwitchLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // The release has to land inside the label, so a press that is dragged off the label and
    // released elsewhere does nothing.
    if (event->button() == Qt::LeftButton && isEnabled() && rect().contains(event->position().toPoint()))
        emit clicked();
}

void SwitchLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && isEnabled())
        emit doubleClicked();
}

} // namespace velkora::trackerapp
