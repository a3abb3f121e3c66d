/*
 * Builds the server's fixed-size main window as a grid: target angles, an optional line saying why
 * it does not steer, the measured position, optional Rx/Tx frequencies, and a column of buttons.
 * The buttons act on the frame or call callbacks that the server sets. The window follows the
 * frame's connection state, refuses to close while connected, and writes its position into the
 * frame whenever it moves while visible. Each change that can alter the width of the content ends
 * in fitContents, which sets the fixed size again.
 */
#include "rotorservers/ui/ServerWindow.h"

#include "platform/UserFolders.h"
#include "platform/ui/PlaceOnScreen.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

namespace velkora::rotorservers {

namespace {

// The widest value a window shows: a tracker's angle with two decimals, or a
// controller's reply; and the tracker's frequency in kHz.
constexpr const char *kWidestValue = "-0000.00";
constexpr const char *kWidestFrequency = "00000000.000";
// The reason line wraps at about this many characters.
constexpr int kReasonWidthChars = 36;

// The minimum width is the font's advance of the widest expected text, so the "---" placeholder
// and later values fit without resizing the window on each update.
QLabel *valueLabel(const char *widest = kWidestValue)
{
    auto *label = new QLabel("---");
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(widest));
    return label;
}

} // namespace

QString deliveredServerFile(const QString &fileName)
{
    return QDir(platform::deliveredDataFolder()).filePath(fileName);
}

ServerWindow::ServerWindow(ServerFrame &frame, ServerWindowTexts texts, platform::DialogService &dialogs)
    : m_frame(frame), m_texts(std::move(texts)), m_dialogs(dialogs)
{
    setWindowTitle(frame.identity().caption);
    setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel("Azimuth:"), 0, 0);
    layout->addWidget(m_azimuth = valueLabel(), 0, 1);
    layout->addWidget(new QLabel("Elevation:"), 1, 0);
    layout->addWidget(m_elevation = valueLabel(), 1, 1);
    m_notSteering = new QLabel;
    m_notSteering->setObjectName("lblNotSteering");
    m_notSteering->setWordWrap(true);
    // Wraps at about 36 average characters, so a long reason grows the window in height rather
    // than in width.
    m_notSteering->setMinimumWidth(m_notSteering->fontMetrics().averageCharWidth() * kReasonWidthChars);
    m_notSteering->hide();
    layout->addWidget(m_notSteering, 2, 0, 1, 2);
    layout->addWidget(m_actualCaption = new QLabel("Actual:"), 3, 0);
    layout->addWidget(m_actual = new QLabel, 3, 1);
    m_actual->setObjectName("lblActual");
    m_actualCaption->hide();
    m_actual->hide();
    // A CAT server shows receive and transmit frequency each in a field of its own.
    auto *rxCaption = new QLabel("Rx:");
    auto *txCaption = new QLabel("Tx:");
    layout->addWidget(rxCaption, 4, 0);
    layout->addWidget(m_rx = valueLabel(kWidestFrequency), 4, 1);
    layout->addWidget(txCaption, 5, 0);
    layout->addWidget(m_tx = valueLabel(kWidestFrequency), 5, 1);
    m_rx->setObjectName("lblRx");
    m_tx->setObjectName("lblTx");
    for (QLabel *label : {rxCaption, m_rx, txCaption, m_tx})
        label->setVisible(m_texts.showsFrequencies);

    auto *minimize = new QPushButton(m_texts.minimizeCaption);
    m_quit = new QPushButton("Quit");
    m_quit->setObjectName("cmdEnd");
    auto *manual = new QPushButton(m_texts.manualCaption);
    auto *setup = new QPushButton("Setup");
    auto *help = new QPushButton("Help");
    // The frame's own hidden button takes the focus before each minimise, which keeps the focus
    // away from the visible buttons.
    m_focusSink = new QPushButton(this);
    m_focusSink->hide();
    // Buttons start at row 6, below value rows 0..5; hidden rows keep their indices, so the
    // buttons' rows never change.
    int row = 6;
    for (QPushButton *button : {minimize, m_quit, manual, setup, help})
        layout->addWidget(button, row++, 0, 1, 2);
    setup->setVisible(m_texts.hasSetup);
    help->setVisible(!m_texts.readmeFile.isEmpty());

    // While onCalibration is set, this button opens the calibration and never minimises.
    connect(minimize, &QPushButton::clicked, this, [this] {
        if (onCalibration) {
            onCalibration();
            return;
        }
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
    connect(help, &QPushButton::clicked, this,
            [this] { QDesktopServices::openUrl(QUrl::fromLocalFile(deliveredServerFile(m_texts.readmeFile))); });

    // From here on, the frame's connection changes enable or disable Quit and minimise the window;
    // this assignment replaces any handler the frame had before.
    m_frame.onConnectedChanged = [this](bool connected) { followConnection(connected); };
    fitContents();
    // The stored place may lie off every screen, so placeOnScreen can move it. The resulting
    // position is written back at once, because moveEvent ignores moves made before the window is
    // shown.
    const WindowPlace place = m_frame.readWindowPlace();
    platform::placeOnScreen(*this, place.left, place.top);
    m_frame.setWindowPlace({x(), y()});
}

void ServerWindow::fitContents()
{
    // The limits are cleared first; otherwise the fixed size from the previous call would keep
    // adjustSize from growing or shrinking the window, for example when the reason line appears or
    // disappears.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    adjustSize();
    setFixedSize(size());
}

void ServerWindow::followConnection(bool connected)
{
    // Quit is enabled only while no tracker is connected; a connect also minimises the window.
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
    // A value wider than any the tracker sends (a manual reply, say) widens the window.
    if (m_azimuth->sizeHint().width() > m_azimuth->width() || m_elevation->sizeHint().width() > m_elevation->width())
        fitContents();
}

void ServerWindow::showNotSteering(const QString &reason)
{
    m_notSteering->setText(reason);
    // An empty reason hides the line, and the refit below shrinks the window back.
    m_notSteering->setVisible(!reason.isEmpty());
    fitContents();
}

void ServerWindow::showActual(const QString &azimuth, const QString &elevation)
{
    m_actual->setText(azimuth + " / " + elevation);
    // Only the first call shows the row and refits; later values keep the width reached then.
    if (m_actual->isHidden()) {
        m_actualCaption->show();
        m_actual->show();
        fitContents();
    }
}

void ServerWindow::showFrequencies(const QString &rx, const QString &tx)
{
    // No refit here: the labels already reserve the width of kWidestFrequency.
    m_rx->setText(rx);
    m_tx->setText(tx);
}

void ServerWindow::closeEvent(QCloseEvent *event)
{
    // Disconnected: the close is accepted and the frame quits. Connected: the close is ignored,
    // and the refusal text is shown only when it is non-empty.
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
    // Before the window is shown its place moves by the frame the system has
    // not drawn yet; taking that place would walk the window across the screen
    // by the frame's width at every start.
    if (isVisible())
        m_frame.setWindowPlace({x(), y()});
}

} // namespace velkora::rotorservers
