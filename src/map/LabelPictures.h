#pragma once
// The other satellites' map labels as small pictures: the text with its dark
// halo, outlined once and reused while text, font and colour stay the same.
// Outlining text is the dearest part of a map redraw, and most labels read
// the same from one redraw to the next.

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QString>

namespace velkora::map {

class LabelPictures {
public:
    // Room round the text for its halo, in pixels.
    static constexpr int kMargin = 3;

    // The label's picture; the text's box starts kMargin pixels in.
    const QImage &picture(const QString &text, const QFont &font, const QColor &colour);
    // Forgets the pictures that were not used since the last call.
    void endRedraw();
    // How many pictures were outlined so far.
    int outlined() const { return m_outlined; }

private:
    struct Entry {
        QImage image;
        bool used = true;
    };
    QHash<QString, Entry> m_pictures;
    int m_outlined = 0;
};

} // namespace velkora::map
