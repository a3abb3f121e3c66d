#pragma once
// The start-time dialog of the pass preview: start date and time and the step
// interval, each field moved by its arrows. The entries live in PassPreview,
// so reopening shows the last ones.

#include "preview/PassPreview.h"

#include <QDialog>

#include <array>

class QLineEdit;

namespace velkora::platform {
class DialogService;
}

namespace velkora::preview {

class PreviewStartDialog : public QDialog {
    Q_OBJECT
public:
    PreviewStartDialog(PassPreview &preview, platform::DialogService &dialogs, QWidget *parent = nullptr);

    // Menu "&Preview": enters preview mode and shows the dialog.
    void openPreview();
    // Shows the entries again after they changed outside the dialog (a choice by letter).
    void refresh();

signals:
    // The clock stands at the start; the moment says what the main satellite shows there.
    void started(double trackerTime, double intervalDays, const tracker::MomentResult &moment);
    // The preview was left; the clock runs in real time again.
    void cancelled();

protected:
    // Cancel, Escape and closing the window all leave the preview.
    void reject() override;

private:
    QWidget *makeField(StartField field);
    void start();

    PassPreview &m_preview;
    platform::DialogService &m_dialogs;
    std::array<QLineEdit *, kStartFieldCount> m_fields{};
};

} // namespace velkora::preview
