#pragma once
// The main window's map picture: shows the view the map core composed
// (stretched when the window was resized freely) and, on a click, a small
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
    bool locatorShown() const;
    QString locatorText() const;

    QSize sizeHint() const override { return m_picture.size(); }

signals:
    // The mouse over the map, in pixels of the composed view.
    void mouseMoved(QPoint viewPixel);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QPoint toViewPixel(QPointF widgetPosition) const;
    void placeLocator(QPoint widgetPosition);

    MapDisplay &m_display;
    QImage m_picture;
    QLabel *m_locator;
};

} // namespace velkora::map
