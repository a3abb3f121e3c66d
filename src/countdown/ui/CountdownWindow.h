#pragma once
// "CountDown": the always-on-top window with the countdown list and its
// settings. Closing it only hides it; the countdown stays active.

#include <QRect>
#include <QWidget>

#include <optional>

class QButtonGroup;
class QCheckBox;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace velkora::platform {
class DialogService;
}

namespace velkora::countdown {

class Countdown;

class CountdownWindow : public QWidget {
    Q_OBJECT

public:
    // Create after the countdown's settings are loaded: the controls start from them.
    CountdownWindow(Countdown &countdown, platform::DialogService &dialogs, QWidget *parent = nullptr);

    // Menu "Count Down", the start-up tick and the selection's "OK": activates
    // and recomputes the countdown, shows the window and redraws the list.
    void openCountdown();
    // Recomputes and redraws (a crossing of the minimum elevation, a group or clock change).
    void rebuild();
    // The list alone, with the remaining times from now.
    void redraw();
    // The main window's frame; an attached window that is shown follows it when it moves.
    void setMainWindowFrame(const QRect &frame);

    QListWidget *list() const { return m_list; }

signals:
    // The window has opened; the main window should come back to the front.
    void mainWindowToFront();

private:
    void setControls();
    void place();
    void moveOffset(int step);
    void store();

    Countdown &m_countdown;
    platform::DialogService &m_dialogs;
    std::optional<QRect> m_mainFrame;
    int m_shownLines = -1;

    QListWidget *m_list;
    QCheckBox *m_openAtStart;
    QSpinBox *m_minimumElevation;
    QButtonGroup *m_sort;
    QCheckBox *m_attached;
    QPushButton *m_offsetLeft;
    QPushButton *m_offsetRight;
};

} // namespace velkora::countdown
