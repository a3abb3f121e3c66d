/*
 * Shows the Observer 2 tool window: a locator field, OK, Remove and Cancel, and a line with the
 * satellite as seen from that place. Typing is normalised at once, and confirming passes the text
 * to the SecondObserver. Removing clears the observer and hides the window, and both confirming
 * and removing report through the change callback. showTick redraws the line while the window is
 * visible. The window's top and left are saved to LocPos.SQF whenever it loses activation or
 * hides.
 */
#include "observer/ui/SecondObserverWindow.h"

#include "observer/LocatorWindowPosition.h"
#include "platform/SettingsFile.h"
#include "platform/ui/PlaceOnScreen.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velkora::observer {

SecondObserverWindow::SecondObserverWindow(SecondObserver &observer, const QString &dataFolder, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_observer(observer), m_dataFolder(dataFolder)
{
    setWindowTitle("Observer 2 ");
    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel("Locator (4 or 6 digits) "), 0, 0);
    layout->addWidget(m_field = new QLineEdit, 0, 1);
    auto *ok = new QPushButton("OK");
    auto *removeButton = new QPushButton("Remove");
    auto *cancel = new QPushButton("Cancel");
    layout->addWidget(ok, 0, 2);
    layout->addWidget(removeButton, 1, 2);
    layout->addWidget(cancel, 2, 2);
    layout->addWidget(m_line = new QLabel, 1, 0, 2, 2);
    m_line->setFont(QFont("Courier New"));
    // Wide enough for the longest line, so the window need not grow while tracking.
    m_line->setMinimumWidth(m_line->fontMetrics().horizontalAdvance(" Az:359.9  El:-90.0  Rge:999999  Sq:180 "));
    // The background must be filled automatically for the palette's Window colour, set in
    // showLine, to be painted.
    m_line->setAutoFillBackground(true);
    showLine({}, false);

    m_field->installEventFilter(this);
    connect(m_field, &QLineEdit::textEdited, this, &SecondObserverWindow::typed);
    connect(m_field, &QLineEdit::returnPressed, this, &SecondObserverWindow::confirm);
    connect(ok, &QPushButton::clicked, this, &SecondObserverWindow::confirm);
    connect(removeButton, &QPushButton::clicked, this, &SecondObserverWindow::remove);
    connect(cancel, &QPushButton::clicked, this, &QWidget::hide);

    // read may throw platform::SettingsError, which this constructor passes on to its caller. The
    // stored top and left are given to placeOnScreen as left, top.
    const LocatorWindowPosition position = LocatorWindowPosition::read(m_dataFolder);
    platform::placeOnScreen(*this, position.left, position.top);
}

void SecondObserverWindow::showTick(const tracker::TrackingEngine &engine)
{
    if (!isVisible())
        return;
    // When there is no view, the previous line stays shown.
    if (const auto view = m_observer.view(engine))
        showLine(view->line, view->aboveHorizon);
}

// "-" removes observer 2 rather than being typed.
bool SecondObserverWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_field && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Minus) {
        remove();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void SecondObserverWindow::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        hide();
        break;
    // '-' also removes observer 2 while another child has focus; inside the field the event filter
    // has already handled it.
    case Qt::Key_Minus:
        remove();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void SecondObserverWindow::changeEvent(QEvent *event)
{
    // Saving on deactivation keeps the place even if the window is never hidden.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        storePosition();
    QWidget::changeEvent(event);
}

void SecondObserverWindow::hideEvent(QHideEvent *event)
{
    storePosition();
    QWidget::hideEvent(event);
}

void SecondObserverWindow::typed(const QString &text)
{
    const LocatorInput input = normaliseLocatorInput(text);
    // setText runs only when normalising changed the text, and setText does not emit textEdited,
    // so this cannot loop.
    if (input.text != text)
        m_field->setText(input.text);
    // An error shows ' Error!  ' on the silver background; a valid text clears the line.
    showLine(input.error ? kLocatorInputError : QString(), false);
}

void SecondObserverWindow::confirm()
{
    if (!m_observer.accept(m_field->text())) {
        showLine(kLocatorInputError, false);
        return;
    }
    // The field shows the completed locator, e.g. 'JO40LL' after 'JO40' was typed.
    m_field->setText(m_observer.locator());
    showLine({}, false);
    changed();
}

void SecondObserverWindow::remove()
{
    m_observer.remove();
    m_field->clear();
    showLine({}, false);
    hide();
    changed();
}

void SecondObserverWindow::showLine(const QString &line, bool white)
{
    m_line->setText(line);
    QPalette palette = m_line->palette();
    palette.setColor(QPalette::Window, white ? QColor(Qt::white) : QColor(0xC0, 0xC0, 0xC0));
    m_line->setPalette(palette);
}

void SecondObserverWindow::storePosition() const
{
    try {
        // y() and x() are the top and left, in the struct's field order.
        LocatorWindowPosition{y(), x()}.write(m_dataFolder);
    } catch (const platform::SettingsError &) {
        // The window's place is a comfort; a failed write must not disturb tracking.
    }
}

void SecondObserverWindow::changed() const
{
    if (m_onChange)
        m_onChange();
}

} // namespace velkora::observer
