/*
 * Owns the MA and preview-start dialogs as children of the map window. It turns their results, the
 * spinner's arrows and the three mode commands into tracker calls, and each call is followed by
 * changed() so the window redraws. Entering one mode hides the other dialog, and returning to real
 * time hides both. The tracker gets the window's view with each moment it computes. refresh relies
 * on createSpinner having run, because the spinner starts as null.
 */
#include "trackerapp/ui/ClockModeControls.h"

#include "preview/ui/PreviewStartDialog.h"
#include "trackerapp/ui/CentredDialog.h"
#include "trackerapp/ui/MeanAnomalyDialog.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace velkora::trackerapp {

ClockModeControls::ClockModeControls(TrackerApp &tracker, platform::DialogService &dialogs, TrackerView &view,
                                     QWidget &window)
    : QObject(&window), m_tracker(tracker), m_view(view), m_window(window),
      m_maDialog(new MeanAnomalyDialog(&window)),
      m_previewDialog(new preview::PreviewStartDialog(tracker.preview(), dialogs, &window))
{
    connect(m_maDialog, &MeanAnomalyDialog::applied, this, [this](double ma) {
        m_tracker.applyMeanAnomaly(ma, m_view);
        emit changed();
    });
    connect(m_maDialog, &MeanAnomalyDialog::left, this, [this] {
        m_tracker.clockModes().leaveMeanAnomaly();
        emit changed();
    });
    connect(m_previewDialog, &preview::PreviewStartDialog::started, this,
            [this](double, double, const tracker::MomentResult &moment) {
                m_tracker.previewStarted(moment, m_view);
                emit changed();
            });
    connect(m_previewDialog, &preview::PreviewStartDialog::cancelled, this, [this] {
        m_tracker.clockModes().previewLeft();
        emit changed();
    });
}

QWidget *ClockModeControls::createSpinner(QWidget *parent)
{
    m_spinner = new QWidget(parent);
    auto *arrows = new QVBoxLayout(m_spinner);
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    // +1 is the up arrow, which steps the preview forward, and -1 is the down arrow, which steps
    // it back. Each button's handler captures its direction by value.
    for (int direction : {+1, -1}) {
        auto *arrow = new QToolButton(m_spinner);
        arrow->setObjectName(direction > 0 ? "PreviewForward" : "PreviewBack");
        arrow->setArrowType(direction > 0 ? Qt::UpArrow : Qt::DownArrow);
        arrow->setFocusPolicy(Qt::NoFocus);
        connect(arrow, &QToolButton::clicked, this, [this, direction] {
            m_tracker.previewStep(direction, m_view);
            emit changed();
        });
        arrows->addWidget(arrow);
    }
    m_spinner->hide(); // until a preview starts; laid out without it from the first showing
    return m_spinner;
}

void ClockModeControls::enterPreview()
{
    m_maDialog->hide();
    m_previewDialog->openPreview();
    m_tracker.previewOpened();
    centreOn(m_window, *m_previewDialog);
    emit changed();
}

void ClockModeControls::enterMeanAnomaly()
{
    m_previewDialog->hide();
    m_tracker.enterMeanAnomaly();
    m_maDialog->reset();
    // centreOn runs before show, so the dialog is already in place when it first appears.
    centreOn(m_window, *m_maDialog);
    m_maDialog->show();
    emit changed();
}

void ClockModeControls::returnToRealTime()
{
    m_maDialog->hide();
    m_previewDialog->hide();
    m_tracker.clockModes().returnToRealTime();
    emit changed();
}

void ClockModeControls::refresh()
{
    // The tracker's clock modes alone decide whether the arrows show, and this must come after
    // createSpinner.
    m_spinner->setVisible(m_tracker.clockModes().stepControlsShown());
}

} // namespace velkora::trackerapp
