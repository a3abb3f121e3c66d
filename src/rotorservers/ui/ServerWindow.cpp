#include "rotorservers/ui/ServerWindow.h"

#include "platform/UserFolders.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

namespace velkora::rotorservers {

ServerWindow::ServerWindow(ServerFrame &frame, ServerWindowTexts texts, platform::DialogService &dialogs)
    : m_frame(frame), m_texts(std::move(texts)), m_dialogs(dialogs)
{
    setWindowTitle(frame.identity().caption);
    setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel("Azimuth:"), 0, 0);
    layout->addWidget(m_azimuth = new QLabel("---"), 0, 1);
    layout->addWidget(new QLabel("Elevation:"), 1, 0);
    layout->addWidget(m_elevation = new QLabel("---"), 1, 1);

    auto *minimize = new QPushButton(m_texts.minimizeCaption);
    m_quit = new QPushButton("Quit");
    m_quit->setObjectName("cmdEnd");
    auto *manual = new QPushButton("man.Input");
    auto *setup = new QPushButton("Setup");
    auto *help = new QPushButton("Help");
    m_focusSink = new QPushButton(this);
    m_focusSink->hide();
    int row = 2;
    for (QPushButton *button : {minimize, m_quit, manual, setup, help})
        layout->addWidget(button, row++, 0, 1, 2);

    connect(minimize, &QPushButton::clicked, this, [this] {
        m_focusSink->setFocus();
        showMinimized();
    });
    connect(m_quit, &QPushButton::clicked, this, [this] { m_frame.quit(); });
    connect(manual, &QPushButton::clicked, this, [this] {
        if (onManualInput)
            onManualInput();
    });
    connect(setup, &QPushButton::clicked, this, [this] {
        if (onSetup)
            onSetup();
    });
    connect(help, &QPushButton::clicked, this, [this] {
        QDesktopServices::openUrl(QUrl::fromLocalFile(QDir(platform::programFolder()).filePath(m_texts.readmeFile)));
    });

    m_frame.onConnectedChanged = [this](bool connected) { followConnection(connected); };
    const WindowPlace place = m_frame.readWindowPlace();
    move(place.left, place.top);
    setFixedSize(sizeHint());
}

void ServerWindow::followConnection(bool connected)
{
    m_quit->setEnabled(!connected);
    if (connected) {
        m_focusSink->setFocus();
        showMinimized();
    }
}

void ServerWindow::showTarget(const QString &azimuth, const QString &elevation, const QString &title)
{
    m_azimuth->setText(azimuth);
    m_elevation->setText(elevation);
    setWindowTitle(title);
}

void ServerWindow::closeEvent(QCloseEvent *event)
{
    if (!m_frame.connected()) {
        event->accept();
        m_frame.quit();
        return;
    }
    event->ignore();
    if (!m_texts.closeRefusal.isEmpty())
        m_dialogs.inform(m_texts.closeRefusal);
}

void ServerWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    m_frame.setWindowPlace({x(), y()});
}

} // namespace velkora::rotorservers
