/*
 * Builds a non-modal window over a DownloadKeps object. The address list and buttons forward to
 * DownloadKeps slots, and its changed signal calls refresh, which reads back the progress text,
 * whether downloading is enabled and whether a transfer runs. openBeside opens the download state
 * before showing the window, and both Quit and reject end in DownloadKeps::quit before the dialog
 * closes.
 */
#include "catalogue/ui/ElementDownloadDialog.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace velkora::catalogue {

ElementDownloadDialog::ElementDownloadDialog(DownloadKeps &download, QWidget *parent)
    : QDialog(parent), m_download(download), m_addresses(new QListWidget), m_progress(new QLabel),
      m_downloadButton(new QPushButton("DownLoad")), m_cancel(new QPushButton("Cancel"))
{
    setWindowTitle("Download Keps");
    setModal(false);
    m_addresses->addItems(m_download.addresses());
    // The current row is set before the currentRowChanged connection below, so this first setting
    // does not call highlight.
    m_addresses->setCurrentRow(m_download.highlighted());
    // Wide enough for about sixty average characters of an address.
    m_addresses->setMinimumWidth(fontMetrics().averageCharWidth() * 60);
    connect(m_addresses, &QListWidget::currentRowChanged, &m_download, &DownloadKeps::highlight);

    auto *help = new QPushButton("Help");
    auto *quitButton = new QPushButton("Quit");
    connect(m_downloadButton, &QPushButton::clicked, &m_download, &DownloadKeps::download);
    connect(m_cancel, &QPushButton::clicked, &m_download, &DownloadKeps::cancel);
    connect(help, &QPushButton::clicked, &m_download, &DownloadKeps::showHelp);
    connect(quitButton, &QPushButton::clicked, this, &ElementDownloadDialog::quit);
    connect(&m_download, &DownloadKeps::changed, this, &ElementDownloadDialog::refresh);

    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {m_downloadButton, m_cancel, help, quitButton}) {
        // With autoDefault off, no button becomes the dialog's default, so Enter does not press
        // DownLoad or Quit.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_addresses);
    layout->addWidget(m_progress);
    layout->addLayout(buttons);
    refresh();
}

void ElementDownloadDialog::refresh()
{
    m_progress->setText(m_download.progressText());
    m_downloadButton->setEnabled(m_download.downloadEnabled());
    // Cancel is shown only while a transfer runs.
    m_cancel->setVisible(m_download.running());
}

void ElementDownloadDialog::openBeside(const QWidget *neighbour)
{
    // The state is opened before refresh so the window shows it fresh; adjustSize fixes the width
    // used for placing below.
    m_download.open();
    refresh();
    adjustSize();
    if (neighbour) {
        const QRect beside = neighbour->frameGeometry();
        const QRect screen = neighbour->screen() ? neighbour->screen()->availableGeometry() : QRect();
        // Placed against the neighbour's right edge, tops aligned. With the neighbour's frame from
        // x 100 to 699 and a 400-wide dialog, x is 700; if the screen ends at 1000, 1100 is too
        // far, so x becomes max(screen left, 100 - 400), the screen's left edge.
        QPoint place(beside.right() + 1, beside.top());
        // No room on the right: the left side.
        if (screen.isValid() && place.x() + frameGeometry().width() > screen.right())
            place.setX(std::max(screen.left(), beside.left() - frameGeometry().width()));
        move(place);
    }
    show();
    raise();
}

void ElementDownloadDialog::reject()
{
    quit();
}

void ElementDownloadDialog::quit()
{
    // Base QDialog::reject closes the window; calling this class's reject would come back here.
    m_download.quit();
    QDialog::reject();
}

} // namespace velkora::catalogue
