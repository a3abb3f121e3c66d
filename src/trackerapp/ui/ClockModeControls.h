#pragma once
// Preview and MA as the user works them in the map window: the menus'
// "&Preview", "&MA" and "&Real Time", the start-time dialog, the MA dialog and
// the spinner beside the switches that steps the preview. Each moment they
// move the clock to is shown through the window's view.

#include "trackerapp/TrackerApp.h"

#include <QObject>

class QWidget;

namespace velkora::preview {
class PreviewStartDialog;
}

namespace velkora::trackerapp {

class MeanAnomalyDialog;

class ClockModeControls : public QObject {
    Q_OBJECT
public:
    // window: the map window, which is the view of the moments and the dialogs' parent.
    ClockModeControls(TrackerApp &tracker, platform::DialogService &dialogs, TrackerView &view, QWidget &window);

    // The spinner, for the window's top row; hidden until the preview steps.
    QWidget *createSpinner(QWidget *parent);
    void enterPreview();
    void enterMeanAnomaly();
    void returnToRealTime();
    // The spinner shows while the preview steps.
    void refresh();

signals:
    // The clock moved or changed its mode: the window shows it.
    void changed();

private:
    TrackerApp &m_tracker;
    TrackerView &m_view;
    QWidget &m_window;
    MeanAnomalyDialog *m_maDialog;
    preview::PreviewStartDialog *m_previewDialog;
    QWidget *m_spinner = nullptr;
};

} // namespace velkora::trackerapp
