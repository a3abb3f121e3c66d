// The tracker's tick and its preview and MA moments: what the engine found,
// then what each part does with it, in order, shown through the window that
// asked for it.

#include "trackerapp/TrackerApp.h"

#include "tracker/DataLine.h"
#include "tracker/PassPrediction.h"

namespace velkora::trackerapp {

void TrackerApp::tick(TrackerView &view)
{
    // In preview and MA the clock stands: the moments are shown instead.
    if (m_engine.clock().mode != tracker::ClockMode::RealTime)
        return;
    const tracker::TickResult tick = m_engine.tick();
    runStartupTick(tick.startupTick, view);
    publishStatus(tick.statusTexts);
    drawMap(tick, view);
    if (tick.main) {
        m_radio.computeDoppler(*tick.main); // the data line carries the shift
        publishDataLine(*tick.main);
        m_radio.tuneRadio(tick.frequencyDisplayArmed);
    }
    followCountdown(tick, view);
    announceRises(tick.risen());
    m_rotor.tick(m_engine);
    followAutomaticSelection(tick.autoSelected, view);
    if (!tick.message.isEmpty())
        view.showMessage(tick.message);
}

// The speech settings are read once tracking runs; the countdown may open a tick later.
void TrackerApp::runStartupTick(int startupTick, TrackerView &view)
{
    if (startupTick == 1 && edition().features.speech)
        m_talk.loadSettings();
    if (startupTick == 2 && edition().features.countdown && m_countdown.settings().openAtStart)
        view.openCountdown();
}

void TrackerApp::publishStatus(const QStringList &texts)
{
    for (const QString &text : texts)
        m_dataServer.publishStatus(text);
}

void TrackerApp::drawMap(const tracker::TickResult &tick, TrackerView &view)
{
    if (tick.map == tracker::MapRedraw::Full)
        view.composeMap(*tick.main);
    else if (tick.map == tracker::MapRedraw::WithoutMain)
        view.composeMapWithoutMain();
    if (tick.overlaysDue)
        view.drawMapOverlays();
}

void TrackerApp::publishDataLine(const tracker::TrackState &main)
{
    const radio::DataLineFrequencies frequencies = m_radio.dataLineFrequencies();
    const rotor::PassPlan plan = m_rotor.plan(m_engine.mainSatellite());
    tracker::DataLineInput input;
    input.name = nameOf(m_engine.mainSatellite());
    input.azimuth = main.azimuth;
    input.elevation = main.elevation;
    input.meanAnomaly = main.meanAnomaly;
    input.downlinkKHz = frequencies.downlinkKHz;
    input.uplinkKHz = frequencies.uplinkKHz;
    input.downlinkMode = frequencies.downlinkMode;
    input.uplinkMode = frequencies.uplinkMode;
    input.downlinkConverterKHz = frequencies.downlinkConverterKHz;
    input.uplinkConverterKHz = frequencies.uplinkConverterKHz;
    const rotor::RotorSettings &rotor = m_rotor.settings();
    input.flipped = rotor.flip && plan.flip;
    input.overlap450 = !rotor.flip && rotor.rotor450 && plan.overlap;
    m_dataServer.publishData(tracker::formatDataLine(input, m_session.advancedOptions));
}

// While the countdown is active it searches its events again when a satellite
// crosses its minimum elevation, and its remaining times count down with the map.
void TrackerApp::followCountdown(const tracker::TickResult &tick, TrackerView &view)
{
    const std::optional<double> threshold = m_countdown.threshold();
    if (!threshold)
        return;
    if (tick.anyCrossed(*threshold))
        view.rebuildCountdown();
    if (tick.overlaysDue)
        view.redrawCountdown();
}

void TrackerApp::announceRises(const std::vector<int> &risen)
{
    if (!edition().features.speech || !m_session.switches.voiceAnnouncements.current)
        return;
    for (int satellite : risen) {
        // A geostationary satellite drifts about its place rather than rising.
        if (!tracker::isGeostationary(m_session.elements.at(satellite)))
            m_talk.announceRise(nameOf(satellite));
    }
}

void TrackerApp::followAutomaticSelection(const std::optional<int> &chosen, TrackerView &view)
{
    if (!chosen)
        return;
    m_engine.switchOver(*chosen);
    view.beep();
    m_radio.prepareMainSatellite(*chosen);
}

void TrackerApp::setClockDisplay(bool localTime, TrackerView &view)
{
    m_engine.setClockDisplay(localTime);
    // The events are searched again at the time the clock now shows.
    if (m_countdown.active())
        view.rebuildCountdown();
}

void TrackerApp::previewOpened()
{
    clockStood();
}

void TrackerApp::enterMeanAnomaly()
{
    m_clockModes.enterMeanAnomaly();
    clockStood();
}

void TrackerApp::clockStood()
{
    const QString standby = m_engine.standbyStatus();
    if (!standby.isEmpty())
        m_dataServer.publishStatus(standby);
    m_radio.blankFrequencyLines();
}

void TrackerApp::previewStarted(const tracker::MomentResult &moment, TrackerView &view)
{
    m_clockModes.previewStarted();
    showMoment(moment, view);
}

void TrackerApp::previewStep(int direction, TrackerView &view)
{
    showMoment(m_clockModes.step(direction), view);
}

void TrackerApp::applyMeanAnomaly(double meanAnomaly, TrackerView &view)
{
    showMoment(m_clockModes.applyMeanAnomaly(meanAnomaly), view);
}

// The main satellite at the clock's moment on the map, the countdown and the
// frequency lines; nothing goes to radio or rotor.
void TrackerApp::showMoment(const tracker::MomentResult &moment, TrackerView &view)
{
    if (!moment.main)
        return;
    view.composeMap(*moment.main);
    view.drawMapOverlays();
    if (m_countdown.active())
        view.redrawCountdown();
    m_radio.showFrequencies(*moment.main);
}

} // namespace velkora::trackerapp
