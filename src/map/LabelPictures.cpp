/*
 * Caches outlined label pictures keyed by text, font key and colour, each with a used mark.
 * picture() marks a hit or stores a newly outlined picture as used; endRedraw() drops whatever was
 * not asked for since its previous call and clears the marks. One endRedraw per redraw, after that
 * redraw's picture() calls, keeps the cache to the labels in use.
 */
#include "map/LabelPictures.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace velkora::map {

const QImage &LabelPictures::picture(const QString &text, const QFont &font, const QColor &colour)
{
    const QString key = text + '\n' + font.key() + '\n' + QString::number(colour.rgba(), 16);
    auto found = m_pictures.find(key);
    if (found != m_pictures.end()) {
        found->used = true;
        return found->image;
    }
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(text) + 2 * kMargin, metrics.height() + 2 * kMargin,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainterPath path;
    path.addText(kMargin, kMargin + metrics.ascent(), font, text);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The dark stroke goes down first and the fill over it, so the halo shows only round the
    // outside of the glyphs.
    painter.strokePath(path, QPen(QColor(0, 0, 0, 200), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(path, colour);
    painter.end();
    ++m_outlined;
    return m_pictures.insert(key, Entry{image, true})->image;
}

void LabelPictures::endRedraw()
{
    for (auto it = m_pictures.begin(); it != m_pictures.end();) {
        if (!it->used) {
            it = m_pictures.erase(it);
            continue;
        }
        it->used = false;
        ++it;
    }
}

} // namespace velkora::map
