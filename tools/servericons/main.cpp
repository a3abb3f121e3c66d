// Draws the rotor servers' direction icons into the delivered data folder:
// an arrow for each way the rotor is told to turn (Left.Ico, Right.Ico,
// Up.Ico, Dwn.Ico, and for both axes at once Right_Up.Ico, Right_Dwn.Ico,
// Left_Up.Ico, Left_Dwn.Ico) and a dark disc when nothing moves (Dark.Ico).
// Usage: velkora_servericons <data folder>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPolygonF>
#include <QTransform>

#include <cstdio>

namespace {

constexpr int kSize = 32;

QImage blank()
{
    QImage image(kSize, kSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// An arrow pointing right, turned by the angle (degrees, clockwise).
QImage arrow(double angle)
{
    QImage image = blank();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(kSize / 2.0, kSize / 2.0);
    painter.rotate(angle);
    const QPolygonF shape{{-13, -5}, {2, -5}, {2, -12}, {14, 0}, {2, 12}, {2, 5}, {-13, 5}};
    painter.setPen(QPen(QColor(0, 70, 0), 1.5));
    painter.setBrush(QColor(40, 190, 60));
    painter.drawPolygon(shape);
    return image;
}

QImage idle()
{
    QImage image = blank();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(20, 20, 20), 1.5));
    painter.setBrush(QColor(70, 70, 70));
    painter.drawEllipse(QRectF(4, 4, kSize - 8, kSize - 8));
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: velkora_servericons <data folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const std::pair<const char *, QImage> icons[] = {
        {"Left.Ico", arrow(180)}, {"Right.Ico", arrow(0)}, {"Up.Ico", arrow(-90)},
        {"Dwn.Ico", arrow(90)},   {"Dark.Ico", idle()},
        {"Right_Up.Ico", arrow(-45)}, {"Right_Dwn.Ico", arrow(45)},
        {"Left_Up.Ico", arrow(-135)}, {"Left_Dwn.Ico", arrow(135)},
    };
    for (const auto &[name, image] : icons) {
        QImageWriter writer(folder.filePath(name), "ico");
        if (!writer.write(image)) {
            std::fprintf(stderr, "%s: %s\n", name, qPrintable(writer.errorString()));
            return 1;
        }
    }
    return 0;
}
