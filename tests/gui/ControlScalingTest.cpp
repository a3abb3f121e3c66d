// The main window's controls from W3 to W5 grow together: the switch labels'
// captions, the frequency panel's headers and lines, the list line and the
// letters beside it, and nothing of the list is cut at the window's edge.

#include "MainWindowFixture.h"
#include "map/WindowSizes.h"
#include "support/Screenshots.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <map>

namespace velkora {
namespace {

using ControlScaling = testsupport::MainWindowFixture;

QLabel *withText(QWidget &window, const QString &text)
{
    return testsupport::childWithText<QLabel>(window, text);
}

TEST_F(ControlScaling, LettersHeadersAndListGrowWithTheWindowFromW3ToW5)
{
    using W = tracker::WindowSize;
    std::map<std::string, std::map<W, int>> measured;
    for (W size : {W::W3, W::W4, W::W5}) {
        start(size);
        const std::string what = map::windowSizeLabel(size).toStdString();
        ASSERT_EQ(tracker.session().switches.effectiveWindowSize(96), size) << what;
        measured["letter height"][size] = letter('A')->height();
        measured["letter font"][size] = letter('A')->font().pixelSize();
        measured["switch caption"][size] = named<QLabel>("lblRotor")->font().pixelSize();
        measured["frequency header"][size] = withText(*window, "Downlink")->font().pixelSize();
        measured["step header"][size] = withText(*window, "20")->font().pixelSize();
        measured["frequency line"][size] = named<QLabel>("ptbRxTx")->font().pixelSize();
        measured["list line"][size] = named<QLabel>("lblListLine")->font().pixelSize();
        // The list is not cut: its header and line fit their labels.
        for (const char *name : {"lblListHeader", "lblListLine"}) {
            const QLabel *list = named<QLabel>(name);
            EXPECT_LE(list->fontMetrics().horizontalAdvance(list->text()), list->contentsRect().width())
                << what << " " << name;
        }
        testsupport::saveScreenshot(*window, "controls_" + map::windowSizeLabel(size) + ".png");
    }
    // Every part grows at each step, and from W3 to W5 about as much as the
    // frequency panel and clock do (by 2.5 / 1.6).
    const double growth = 2.5 / 1.6;
    for (const auto &[part, sizes] : measured) {
        EXPECT_LT(sizes.at(W::W3), sizes.at(W::W4)) << part;
        EXPECT_LT(sizes.at(W::W4), sizes.at(W::W5)) << part;
        const double ratio = static_cast<double>(sizes.at(W::W5)) / sizes.at(W::W3);
        EXPECT_GT(ratio, growth * 0.8) << part << ": " << sizes.at(W::W3) << " to " << sizes.at(W::W5);
        EXPECT_LT(ratio, growth * 1.2) << part << ": " << sizes.at(W::W3) << " to " << sizes.at(W::W5);
    }
}

} // namespace
} // namespace velkora
