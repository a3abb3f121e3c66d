/*
 * Tests the window-size and map-file helpers by calling them with literal inputs and comparing the
 * results with fixed expectations. The helpers cover the layout state and content size for each
 * size and dots-per-inch value, and the order in which sizes cycle within a work area. They also
 * cover the fallback on narrow screens, the bitmap names for each size and zoom, file lookup that
 * ignores case, and the rule that resizes the window freely. The tests share no state; only the
 * lookup test creates files, and it puts them in its own temporary folder.
 */
#include "map/MapFiles.h"
#include "map/WindowSizes.h"

#include <QTemporaryDir>
#include <QFile>

#include <gtest/gtest.h>

namespace velkora::map {
namespace {

using W = WindowSize;

TEST(WindowSizes, LayoutsFollowTheTable)
{
    // One row of the table: the size and dots per inch that go in, and the layout state and
    // content size expected back.
    struct Case {
        W size;
        int dpi;
        int state;
        QSize content;
    };
    // The last row shows that W1 at 120 dots per inch gets exactly W2's layout at 120 (state 2,
    // 762 by 567).
    for (const Case &c : {Case{W::W1, 96, 1, {612, 468}}, Case{W::W2, 96, 3, {762, 543}}, Case{W::W2, 120, 2, {762, 567}},
                          Case{W::W3, 96, 5, {972, 648}}, Case{W::W3, 120, 4, {972, 672}}, Case{W::W4, 120, 6, {1212, 768}},
                          Case{W::W5, 96, 7, {1512, 918}}, Case{W::W1, 120, 2, {762, 567}}}) {
        const WindowLayout layout = windowLayout(c.size, c.dpi);
        EXPECT_EQ(layout.layoutState, c.state) << windowSizeLabel(c.size).toStdString() << " " << c.dpi;
        EXPECT_EQ(layout.content, c.content) << windowSizeLabel(c.size).toStdString() << " " << c.dpi;
    }
    // The third argument set to true makes W5 at 96 dots per inch 25 pixels taller: 943 instead of
    // the 918 in the table.
    EXPECT_EQ(windowLayout(W::W5, 96, true).content, QSize(1512, 943));
    EXPECT_EQ(windowLayout(W::W3, 96).listFontPoints, 11);
    EXPECT_EQ(viewSize(W::W3), QSize(960, 480));
    // With its second argument true, W3's composed map is twice the view size: 960 by 480 becomes
    // 1920 by 960. W4 stays at 1200 by 600.
    EXPECT_EQ(composedMapSize(W::W3, true), QSize(1920, 960));
    EXPECT_EQ(composedMapSize(W::W4, true), QSize(1200, 600)); // no zoom for W4 and W5
}

TEST(WindowSizes, LabelCyclesThroughWhatTheWorkAreaAllows)
{
    const QSize laptop(1280, 800);
    // A 1280 by 800 work area allows W4 at most, so stepping on from W4 wraps round to W1.
    EXPECT_EQ(largestWindowSize(laptop), W::W4);
    W size = W::W1;
    QStringList seen;
    for (int i = 0; i < 5; ++i) {
        seen << windowSizeLabel(size);
        size = nextWindowSize(size, laptop, 96);
    }
    EXPECT_EQ(seen.join(" "), "W1 W2 W3 W4 W1");

    // At 120 dots per inch W1 never shows.
    size = W::W2;
    seen.clear();
    for (int i = 0; i < 5; ++i) {
        seen << windowSizeLabel(size);
        size = nextWindowSize(size, {1920, 1040}, 120);
    }
    EXPECT_EQ(seen.join(" "), "W2 W3 W4 W5 W2");

    // The width bound for W5 is 1512 exactly: one pixel narrower, at the same height of 912, gives
    // only W4.
    EXPECT_EQ(largestWindowSize({1512, 912}), W::W5);
    EXPECT_EQ(largestWindowSize({1511, 912}), W::W4);
    EXPECT_EQ(largestWindowSize({800, 600}), W::W2);
    EXPECT_EQ(largestWindowSize({640, 480}), W::W1);
}

TEST(WindowSizes, OptionsChoiceFallsBackOnNarrowScreens)
{
    // A saved W5 is kept only above 1280 pixels of screen width. At 1280 it falls back to W4, and
    // at 1024 to W3. A W2 on a 640-wide screen falls back to W1.
    EXPECT_EQ(sizeForScreenWidth(W::W5, 1281), W::W5);
    EXPECT_EQ(sizeForScreenWidth(W::W5, 1280), W::W4);
    EXPECT_EQ(sizeForScreenWidth(W::W5, 1024), W::W3);
    EXPECT_EQ(sizeForScreenWidth(W::W2, 640), W::W1);
}

TEST(MapFileNames, EachWindowSizeAndZoomHasItsPair)
{
    // The expected names differ in letter case, such as "Welt4L_Cap" against "Welt4l_Cap". W5 gets
    // the same light map whether or not zoom is asked for.
    EXPECT_EQ(flatMapFiles(W::W1, false).light, "Welt1l.bmp");
    EXPECT_EQ(flatMapFiles(W::W1, true).dark, "Welt4d.bmp");
    EXPECT_EQ(flatMapFiles(W::W2, true).light, "Welt4L_Cap.bmp");
    EXPECT_EQ(flatMapFiles(W::W5, false).light, "Welt4l_Cap.bmp");
    EXPECT_EQ(flatMapFiles(W::W5, true).light, "Welt4l_Cap.bmp");
    EXPECT_EQ(flatMapFiles(W::W3, true).dark, "Welt4D_1024.bmp");
    EXPECT_EQ(flatMapFolder(MapKind::Physical), "BM_Maps2D");
    EXPECT_EQ(globeFolder(MapKind::Physical, GlobeMode::Large), "BM_Maps3D_2");
    // The bin at -45, 0 is named "000_45_d.bmp" when the flag is false, and the whole set of globe
    // bins holds 40 entries.
    EXPECT_EQ(globeFileName(globeBin(-45, 0), false), "000_45_d.bmp");
    EXPECT_EQ(allGlobeBins().size(), 40u);
}

TEST(MapFileNames, FilesAreFoundWhateverTheirCase)
{
    // An empty file is written in lower case. The probe name is expected to resolve to it, while
    // an "_h" name and a folder that does not exist both give an empty path.
    QTemporaryDir dir;
    QFile file(dir.path() + "/000_45_d.bmp");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(findFile(dir.path(), kLargeGlobeProbe), dir.path() + "/000_45_d.bmp");
    EXPECT_TRUE(findFile(dir.path(), "000_45_h.bmp").isEmpty());
    EXPECT_TRUE(findFile(dir.path() + "/missing", "000_45_d.bmp").isEmpty());
}

} // namespace
} // namespace velkora::map

namespace velkora::map {
namespace {

TEST(FreeResize, TheLargerChangeSetsBothSides)
{
    // Window 640 by 520 with frame 602 by 302. Asking for 740 by 530 changes the width by 100 and
    // the height by 10. The width wins, so the height follows by half (+50), giving 740 by 570 and
    // a frame of 702 by 352. Asking for 650 by 480 changes the height by -40, which is larger, so
    // the width follows by twice (-80), giving 560 by 480 and a frame of 522 by 262.
    const QSize window(640, 520), frame(602, 302);
    FreeResize r = freeResize(window, frame, {740, 530}); // wider: height follows by half
    EXPECT_EQ(r.window, QSize(740, 570));
    EXPECT_EQ(r.mapFrame, QSize(702, 352));
    r = freeResize(window, frame, {650, 480}); // lower: width follows by twice
    EXPECT_EQ(r.window, QSize(560, 480));
    EXPECT_EQ(r.mapFrame, QSize(522, 262));
}

} // namespace
} // namespace velkora::map
