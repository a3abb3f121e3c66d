/*
 * A widget that paints the display's current view inside a one-pixel border and turns mouse
 * positions into view pixels. showPicture replaces the picture. paintEvent draws it unscaled when
 * the picture area matches its size and scales it otherwise. A press toggles the locator label,
 * which is filled from MapDisplay::clickText for the pixel under the mouse and placed again on
 * every move while it is shown; every move also emits mouseMoved.
 */
#include "map/ui/MapView.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace velkora::map {

MapView::MapView(MapDisplay &display, QWidget *parent)
    : QWidget(parent), m_display(display), m_picture(display.view()), m_locator(new QLabel(this))
{
    // Mouse tracking delivers move events without a button held, so the locator follows the mouse
    // and mouseMoved fires on hover.
    setMouseTracking(true);
    // paintEvent fills the whole rectangle itself, so Qt is told not to erase the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_locator->setStyleSheet("background: white; color: black;");
    m_locator->hide();
}

void MapView::showPicture(const QImage &view)
{
    m_picture = view;
    update();
}

bool MapView::locatorShown() const { return m_locator->isVisible(); }

QString MapView::locatorText() const { return m_locator->text(); }

QRect MapView::pictureArea() const { return rect().adjusted(kBorder, kBorder, -kBorder, -kBorder); }

void MapView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The fill covers the border, and any area the picture leaves uncovered.
    painter.fillRect(rect(), palette().color(QPalette::Mid));
    const QRect area = pictureArea();
    if (area.size() == m_picture.size()) {
        painter.drawImage(area.topLeft(), m_picture); // the fixed sizes: pixel for pixel
        return;
    }
    // A freely resized window: the picture stretched, smoothly.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(area, m_picture);
}

QPoint MapView::toViewPixel(QPointF widgetPosition) const
{
    const QRect area = pictureArea();
    // Guards the divisions below when the widget is no larger than its border.
    if (area.width() <= 0 || area.height() <= 0)
        return {};
    // Example: a 1200-wide area showing a 600-wide picture maps widget x 101 (left edge 1) to view
    // x 50. Points outside the area give pixels outside the picture.
    return {static_cast<int>((widgetPosition.x() - area.left()) * m_picture.width() / area.width()),
            static_cast<int>((widgetPosition.y() - area.top()) * m_picture.height() / area.height())};
}

void MapView::placeLocator(QPoint widgetPosition)
{
    const QString text = m_display.clickText(toViewPixel(widgetPosition));
    m_locator->setText(text);
    // The label is resized to the new text before it is moved.
    m_locator->adjustSize();
    m_locator->move(locatorLabelPosition(widgetPosition, size()));
}

void MapView::mousePressEvent(QMouseEvent *event)
{
    // A press while the locator shows only hides it.
    if (m_locator->isVisible()) {
        m_locator->hide();
        return;
    }
    // An empty text for a default point is taken to mean the current view shows no locator.
    if (m_display.clickText({}).isEmpty()) // a click does nothing on the globe views
        return;
    placeLocator(event->position().toPoint());
    m_locator->show();
    // Keeps the label above the widget's other children.
    m_locator->raise();
}

void MapView::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    emit mouseMoved(toViewPixel(event->position()));
    if (m_locator->isVisible())
        placeLocator(p);
}

} // namespace velkora::map
