#pragma once
// A switch label of the main window: a framed caption that reacts to clicks
// and double clicks.

#include "map/MapSwitches.h"

#include <QLabel>

namespace velkora::trackerapp {

class SwitchLabel : public QLabel {
    Q_OBJECT
public:
    explicit SwitchLabel(const QString &name, QWidget *parent);

    // The switch's caption, hint and whether it can be clicked now.
    void showState(const map::MapSwitchLabel &state);

signals:
    void clicked();
    void doubleClicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};

} // namespace velkora::trackerapp
