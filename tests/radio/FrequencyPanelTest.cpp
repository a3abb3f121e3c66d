/*
 * Table-driven check that panelTexts starts from the panel already shown and rewrites only the
 * fields that the given events call for. Every case starts from the same tick state, changed by
 * its own change function. kShown holds placeholder texts that no event writes, so any field left
 * untouched can be told apart from one that was rewritten.
 */
#include "radio/FrequencyPanel.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

using namespace velkora::radio;

namespace {

// One satellite index is used both for the uplink calibration and in the panel context, so the
// calibration is found again there.
constexpr int kSatellite = 3;

// A tick 7.255 kHz below a 435000 kHz downlink and 2.433 kHz above a 145900
// kHz uplink, 120 Hz of receive correction and 250 Hz of uplink calibration;
// the panel before the events shows texts no event writes.
struct PanelCase {
    const char *name;
    PanelEvents events;
    std::function<void(DopplerEngine &, ActiveFrequencies &)> change; // from the tick above
    FrequencyPanel expected;
};

const FrequencyPanel kShown{"old first", "old second", false, "old rx", "old tx", "old status"};
const QString kFrequencies = " 434992.745  145902.433   ";
const QString kShifts = "   -7.255      2.433 ";
const QString kAtSatellite = " 435000.000  145900.000   ";

FrequencyPanel shownWith(std::function<void(FrequencyPanel &)> edit)
{
    FrequencyPanel panel = kShown;
    edit(panel);
    return panel;
}

// A range-rate sign this small keeps TickArmed from rewriting the shifts line. Only the
// at-satellite display is written then.
void nearClosestApproach(DopplerEngine &engine, ActiveFrequencies &) { engine.state().rangeRateSign = 0.0005; }
void atSatellite(DopplerEngine &engine, ActiveFrequencies &)
{
    engine.correction().display = SecondLine::FrequencyAtSatellite;
}

// A missing change function leaves the base state as it is. Cases built from kShown, or from
// shownWith edits, state exactly which fields must change.
const PanelCase kCases[] = {
    {"no event", {}, {}, kShown},
    {"shift computed", PanelEvent::DopplerComputed, {}, shownWith([](auto &p) { p.firstLine = kFrequencies; })},
    {"no shift yet", PanelEvent::DopplerComputed, [](DopplerEngine &e, auto &) { e.state().dopplerDownKHz = 0; },
     kShown},
    {"tick armed", PanelEvent::TickArmed, {}, shownWith([](auto &p) { p.secondLine = kShifts; })},
    {"shifts stand still near closest approach", PanelEvent::TickArmed, nearClosestApproach, kShown},
    {"frequencies at the satellite near closest approach", PanelEvent::TickArmed,
     [](DopplerEngine &e, ActiveFrequencies &a) {
         nearClosestApproach(e, a);
         atSatellite(e, a);
     },
     shownWith([](auto &p) { p.secondLine = kAtSatellite; })},
    {"tick not armed", PanelEvent::TickNotArmed, {}, shownWith([](auto &p) { p.secondLine = QString(25, ' '); })},
    {"preview shows both lines", PanelEvent::FrequenciesShown, {}, shownWith([](auto &p) {
         p.firstLine = kFrequencies;
         p.secondLine = kShifts;
     })},
    {"preview entered", PanelEvent::LinesBlanked, {}, shownWith([](auto &p) {
         p.firstLine = QString(27, ' ');
         p.secondLine = QString(25, ' ');
     })},
    {"tuning moved", PanelEvent::TuningMoved, {}, shownWith([](auto &p) { p.firstLine = kFrequencies; })},
    {"passband step on a VU satellite with shifts shown", PanelEvent::TuningMoved | PanelEvent::PassbandStepped, {},
     shownWith([](auto &p) { p.firstLine = kFrequencies; })},
    {"passband step on a UV satellite", PanelEvent::PassbandStepped,
     [](DopplerEngine &, ActiveFrequencies &a) { a.bandConfig = BandConfig::UV; },
     shownWith([](auto &p) { p.secondLine = kAtSatellite; })},
    {"passband step with frequencies at the satellite", PanelEvent::PassbandStepped, atSatellite,
     shownWith([](auto &p) { p.secondLine = kAtSatellite; })},
    {"frequencies at the satellite chosen", PanelEvent::SecondLineChosen, atSatellite,
     shownWith([](auto &p) { p.satelliteLabels = true; })},
    {"shifts chosen", PanelEvent::SecondLineChosen, {}, shownWith([](auto &p) { p.secondLine = QString(26, ' '); })},
    {"corrections with passband tuning", PanelEvent::CorrectionsChanged, {}, shownWith([](auto &p) {
         p.receiveCorrectionLabel = "  120";
         p.transmitCorrectionLabel = "  250";
     })},
    // Without passband tuning the calibration moves the receive side, and the
    // transmit side by its share: 250 Hz x 174000 / 435000 kHz last sent.
    {"corrections without passband tuning", PanelEvent::CorrectionsChanged,
     [](DopplerEngine &e, auto &) {
         e.state().passbandTuning = false;
         e.state().txKHz = 174000;
         e.state().lastRxSentKHz = 435000;
     },
     shownWith([](auto &p) {
         p.receiveCorrectionLabel = "  250";
         p.transmitCorrectionLabel = "  100";
     })},
    {"correction mode", PanelEvent::CorrectionModeChanged,
     [](DopplerEngine &e, auto &) { e.correction().mode = CorrectionMode::Downlink; },
     shownWith([](auto &p) { p.correctionStatus = " Doppl.Corr.: Downlink"; })},
};

class FrequencyPanelTest : public ::testing::TestWithParam<PanelCase> {};

TEST_P(FrequencyPanelTest, WritesOnlyWhatTheEventsAskFor)
{
    const PanelCase &c = GetParam();
    DopplerEngine engine;
    TuningState &s = engine.state();
    s.rangeRateSign = 5;
    s.rxKHz = 434992.745;
    s.txKHz = 145902.433;
    s.dopplerDownKHz = -7.255;
    s.dopplerUpKHz = 2.433;
    s.rxCorrection.hz = 120;
    engine.changeUplinkCalibration(kSatellite, 250);
    ActiveFrequencies active;
    active.found = true;
    active.downlinkKHz = 435000;
    active.uplinkKHz = 145900;
    if (c.change)
        c.change(engine, active);

    // The context passes the engine, the active frequencies and the satellite index to panelTexts.
    const FrequencyPanel panel = panelTexts(kShown, c.events, {engine, active, kSatellite});
    EXPECT_EQ(panel.firstLine, c.expected.firstLine);
    EXPECT_EQ(panel.secondLine, c.expected.secondLine);
    EXPECT_EQ(panel.satelliteLabels, c.expected.satelliteLabels);
    EXPECT_EQ(panel.receiveCorrectionLabel, c.expected.receiveCorrectionLabel);
    EXPECT_EQ(panel.transmitCorrectionLabel, c.expected.transmitCorrectionLabel);
    EXPECT_EQ(panel.correctionStatus, c.expected.correctionStatus);
}

// gtest accepts only letters, digits and underscores in test names, so every other character of a
// case name is replaced with '_'.
INSTANTIATE_TEST_SUITE_P(Events, FrequencyPanelTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PanelCase> &info) {
                             std::string name;
                             for (const char *c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

} // namespace
