#pragma once
// Where the window is for tests that drive the tracker's core alone: each
// thing a tick, a moment or a command asks of the window is recorded, in order.

#include "trackerapp/TrackerView.h"

#include <QStringList>

namespace velkora::testsupport {

struct RecordingView : trackerapp::TrackerView {
    QStringList requests;

    void composeMap(const tracker::TrackState &) override { requests << "map"; }
    void composeMapWithoutMain() override { requests << "map without main"; }
    void drawMapOverlays() override { requests << "overlays"; }
    void openCountdown() override { requests << "countdown open"; }
    void rebuildCountdown() override { requests << "countdown rebuild"; }
    void redrawCountdown() override { requests << "countdown redraw"; }
    void showMessage(const QString &text) override { requests << "message " + text; }
    void beep() override { requests << "beep"; }
};

} // namespace velkora::testsupport
