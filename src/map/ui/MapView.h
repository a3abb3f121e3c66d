#pragma once
// The main window's map frame: shows the view the map core composed, pixel
// for pixel (stretched smoothly when the window was resized freely) and, on a click, a small
// label that follows the mouse with the locator under it.

#include "map/MapDisplay.h"

#include <QImage>
#include <QWidget>

class QLabel;

namespace velkora::map {

class MapView : public QWidget {
    Q_OBJECT
public:
    explicit MapView(MapDisplay &display, QWidget *parent = nullptr);

    // The hook for MapDisplayHooks::showView.
    void showPicture(const QImage &view);
    const QImage &picture() const { return m_picture; }
    const MapDisplay &display() const { return m_display; }
    bool locatorShown() const;
    QString locatorText() const;

    // The map frame: the picture with a border of one pixel round it.
    static constexpr int kBorder = 1;
    QSize sizeHint() const override { return m_picture.size() + QSize(2 * kBorder, 2 * kBorder); }

signals:
    // The mouse over the map, in pixels of the composed view.
    void mouseMoved(QPoint viewPixel);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QRect pictureArea() const;
    QPoint toViewPixel(QPointF widgetPosition) const;
    void placeLocator(QPoint widgetPosition);

    MapDisplay &m_display;
    QImage m_picture;
    QLabel *m_locator;
};

} // namespace velkora::map
