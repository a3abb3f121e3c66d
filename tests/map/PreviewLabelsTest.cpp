// The other satellites' labels in the pass preview belong to the moment shown:
// the same as the real-time map shows when that moment comes.

#include "MapAppFixture.h"

#include <QTemporaryDir>

namespace velkora::map::test {
namespace {

class PreviewLabelsTest : public MapAppFixture {
protected:
    QTemporaryDir folder;

    // Real time: the full redraw, then the overlays with the labels.
    QStringList realTimeLabels()
    {
        tick();
        tick();
        return display->satelliteLabels();
    }
};

TEST_F(PreviewLabelsTest, LabelsShowThePassesOfThePreviewMoment)
{
    select({"ISS (ZARYA)", "SO-50", "AO-73", "AO-91", "NOAA 19"});
    session.switches.multipleSatellites.current = true;
    const double now = 17345.5, later = now + 2.0 / 24;
    clock.setTracker(now);
    start(folder.path());
    const QStringList atStart = realTimeLabels();
    ASSERT_EQ(atStart.size(), 4);

    engine->enterPreview();
    show(engine->startPreviewAt(later));
    const QStringList previewed = display->satelliteLabels();

    clock.setTracker(later);
    engine->returnToRealTime();
    const QStringList whenItComes = realTimeLabels();
    EXPECT_EQ(previewed, whenItComes);
    EXPECT_NE(previewed, atStart); // two hours on, the passes are others
}

} // namespace
} // namespace velkora::map::test
