// The map pictures the build renders: the political map is drawn from the
// country outlines (land where the data has land, ice only on Antarctica,
// borders), and the physical maps' light and dark versions differ clearly.

#include "map/MapFiles.h"
#include "map/MapGeometry.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace velkora::map {
namespace {

const QString kMapFolder = VELKORA_BINARY_DIR "/share/velkora";

QImage picture(MapKind kind, const QString &name)
{
    return QImage(kMapFolder + "/" + flatMapFolder(kind) + "/" + name).convertToFormat(QImage::Format_RGB32);
}

QRgb at(const QImage &map, double latitude, double longitude)
{
    const MapFrame frame{map.size(), map.width() / 360.0};
    const QPointF p = flatPoint(frame, latitude, longitude < 0 ? longitude + 360 : longitude);
    return map.pixel(std::min(static_cast<int>(p.x()), map.width() - 1), std::min(static_cast<int>(p.y()), map.height() - 1));
}

bool icy(QRgb c) { return std::min({qRed(c), qGreen(c), qBlue(c)}) > 205; } // no land colour is as pale

TEST(MapPictures, PoliticalMapHasLandSeaIceAndBorders)
{
    const QImage map = picture(MapKind::Political, "Welt1L_1024.bmp");
    if (map.isNull())
        GTEST_SKIP() << "map pictures not rendered";
    struct Place {
        const char *name;
        double latitude, longitude;
        bool ice;
    };
    for (const Place &p : {Place{"Sahara", 23, 10, false}, Place{"Arabia", 23, 47, false},
                           Place{"Antarctica", -80, 0, true}, Place{"Antarctica", -85, 150, true},
                           Place{"Siberia", 65, 100, false}})
        EXPECT_EQ(icy(at(map, p.latitude, p.longitude)), p.ice) << p.name;
    // Land and sea differ: mid-Pacific against the Sahara.
    EXPECT_NE(at(map, 0, -150), at(map, 23, 10));
    // Neighbours are told apart: France and Germany have different fills.
    EXPECT_NE(at(map, 47, 2), at(map, 51, 10));
    // The border colour shows along a land border (between Spain and France, on the Pyrenees' row).
    int dark = 0;
    for (double lon = -2.5; lon <= 3.5; lon += 0.05)
        dark += qGray(at(map, 42.7, lon)) < 150;
    EXPECT_GT(dark, 0);
}

TEST(MapPictures, LightAndDarkDifferClearlyOnBothKinds)
{
    for (MapKind kind : {MapKind::Political, MapKind::Physical}) {
        const QImage light = picture(kind, "Welt1l.bmp"), dark = picture(kind, "Welt1d.bmp");
        if (light.isNull() || dark.isNull())
            GTEST_SKIP() << "map pictures not rendered";
        ASSERT_EQ(light.size(), dark.size());
        int closest = 255;
        for (int y = 0; y < light.height(); y += 2)
            for (int x = 0; x < light.width(); x += 2)
                closest = std::min(closest, qGray(light.pixel(x, y)) - qGray(dark.pixel(x, y)));
        EXPECT_GE(closest, 15) << flatMapFolder(kind).toStdString();
    }
}

} // namespace
} // namespace velkora::map
