#pragma once
// The download dialog "Download Keps": shows the DownloadKeps state and
// forwards the user's actions to it. Non-modal: the tracker runs on while it
// is open and while a transfer runs.

#include "catalogue/download/DownloadKeps.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace velkora::catalogue {

class ElementDownloadDialog : public QDialog {
    Q_OBJECT
public:
    explicit ElementDownloadDialog(DownloadKeps &download, QWidget *parent = nullptr);

    // Opens beside the given window (the selection dialog).
    void openBeside(const QWidget *neighbour);
    void refresh();

protected:
    // Escape and the window's close button: "Quit".
    void reject() override;

private:
    void quit();

    DownloadKeps &m_download;
    QListWidget *m_addresses;
    QLabel *m_progress;
    QPushButton *m_downloadButton;
    QPushButton *m_cancel;
};

} // namespace velkora::catalogue
