/*
 * Couples the tracker session to rotor steering and to one of two links, the rotctld daemon link
 * or the server-program link. Startup readers fill the rotor settings and server path; startLink
 * then chooses the link from that path. Each tracking tick refreshes pass plans, notices a new
 * main satellite and feeds the steering in interval or position-change mode, and the steering
 * hands every command back through send to whichever link is active. m_rules decides whether
 * decimals and corrections come from the server name and station file or from their own files.
 */
#include "rotor/RotorControl.h"

#include "platform/SettingsFile.h"
#include "rotor/InterfaceTable.h"
#include "rotor/PassPlanner.h"

namespace velkora::rotor {

namespace {

// Converts seconds into the days that tracker time is counted in.
constexpr double kSecondsPerDay = 86400;

} // namespace

RotorControl::RotorControl(tracker::TrackerSession &session, platform::DialogService &dialogs,
                           RotorConversation &conversation, ProgramStarter &starter, Sleeper &sleeper,
                           QLocale locale)
    : m_session(session), m_dialogs(dialogs), m_link(conversation, starter, sleeper, dialogs, std::move(locale)),
      m_steering(m_settings, [this](double az, double el) { send(az, el); })
{
}

void RotorControl::setRules(const RotorRules &rules)
{
    m_rules = rules;
    // The server-program link receives the same rules, so both parts agree on how commands are
    // built.
    m_link.setRules(rules);
}

void RotorControl::installSettingsReaders(tracker::Startup &startup)
{
    // The lambda returns a reference to the startup step's read function, so assigning to it
    // replaces what that step runs.
    const auto reader = [&startup](const char *file) -> std::function<void(const QString &)> & {
        return startup.step(file)->read;
    };
    // The readers capture this reference, so they use the data folder as it is when each file is
    // read.
    const QString &folder = m_session.folders.dataFolder;
    reader(kFlipFile) = [this, &folder](const QString &) { m_settings.readFlip(folder); };
    reader(kParkFile) = [this, &folder](const QString &) { m_settings.readPark(folder); };
    reader(kParkPositionFile) = [this, &folder](const QString &) { m_settings.readParkPosition(folder); };
    // Read after SatIni.SQF, whose turning point rules out the 450-degree option.
    reader(kCorrectionsFile) = [this, &folder](const QString &) {
        // With station-file corrections the station reader below sets them, and AntKorr.SQF is
        // ignored.
        if (m_rules.stationFileCorrections)
            return;
        m_settings.readCorrections(folder);
        m_settings.applyInvariants(m_session.station.turningPoint);
    };
    // Without AntKorr.SQF the corrections are the station file's whole degrees.
    std::function<void(const QString &)> &readStation = reader(kStationFile);
    // The init-capture copies the tracker's own reader before the assignment replaces it, so the
    // station file is still read by the tracker first and its correction fields are current when
    // they are copied here.
    readStation = [this, readTracker = readStation](const QString &path) {
        if (readTracker)
            readTracker(path);
        if (!m_rules.stationFileCorrections)
            return;
        m_editionCorrections.satIniAzimuth = m_session.station.antennaCorrection1;
        m_editionCorrections.satIniElevation = m_session.station.antennaCorrection2;
        m_editionCorrections.applyTo(m_settings);
        m_settings.applyInvariants(m_session.station.turningPoint);
    };
    reader(kUpdateOptionsFile) = [this, &folder](const QString &) { m_settings.readUpdateOptions(folder); };
    reader(kStandardDirectionsFile) = [this, &folder](const QString &) {
        m_directions = readStandardDirections(folder);
    };
    reader(kServerPathFile) = [this, &folder](const QString &) {
        // The path is kept even in the editions, since commandDecimals and startLink both rely on
        // it.
        m_serverPath = readServerPath(folder);
        if (m_rules.commandByServerName)
            return;
        // The setup dialog's decimals; a missing or bad file leaves whole degrees.
        try {
            m_settings.readDecimals(folder);
        } catch (const platform::SettingsError &) {
            m_settings.decimals = 0;
        }
    };
}

void RotorControl::syncOutputs()
{
    m_steering.setSecondInstance(m_session.secondInstance);
    // A second instance never drives a server, whatever the switch says.
    m_steering.setServerInUse(m_session.switches.useRotorServer.effective && !m_session.secondInstance);
}

void RotorControl::startLink()
{
    syncOutputs();
    if (m_session.secondInstance || !m_session.switches.useRotorServer.effective)
        return;
    // A hamlib path without a usable address turns rotor control off and reports the problem once,
    // instead of falling through to start it as a server program.
    if (const QString problem = hamlibRotorAddressProblem(m_serverPath); !problem.isEmpty()) {
        m_session.switches.rotorControl.current = false;
        m_dialogs.error(problem);
        return;
    }
    if (const auto address = hamlibRotorAddress(m_serverPath)) {
        m_hamlib = std::make_unique<HamlibRotorLink>(
            *address,
            [this](const QString &text) {
                // Remembering whether control was on lets hamlibRejoined restore exactly that
                // state.
                m_rotorOnWhenLost = m_session.switches.rotorControl.current;
                m_session.switches.rotorControl.current = false;
                m_dialogs.error(text);
            },
            [this](const QString &text) { hamlibRejoined(text); });
        // A failed start is not handled here; the lost report above turns the switch off and shows
        // the message.
        m_hamlib->start();
        return;
    }
    m_link.start(m_serverPath);
}

void RotorControl::hamlibRejoined(const QString &text)
{
    // As at the rotor switch: the next tick sends the satellite's direction of that moment.
    if (std::exchange(m_rotorOnWhenLost, false)) {
        m_session.switches.rotorControl.current = true;
        m_steering.resetTickCounter();
        m_dialogs.inform(text + " Rotor control is on.");
    } else {
        m_dialogs.inform(text);
    }
}

int RotorControl::commandDecimals() const
{
    // With names deciding, a server path ending in "Pelmira.exe" gives 2 decimals whatever the
    // settings hold.
    return m_rules.commandByServerName ? editionCommandDecimals(m_serverPath) : m_settings.decimals;
}

void RotorControl::send(double azimuth, double elevation)
{
    // The decimals are taken anew for each command, so a changed setting or server path applies
    // from the next one.
    if (m_hamlib)
        m_hamlib->sendAngles(azimuth, elevation, commandDecimals());
    else
        m_link.sendAngles(azimuth, elevation, commandDecimals());
}

tracker::SatelliteCalculator &RotorControl::calculator()
{
    // Model and station are set on every call, so planning and look-ahead always use the session's
    // current values without touching the tracking clock.
    m_calculator.setModel(m_session.orbitModel());
    m_calculator.setStation(tracker::stationOf(m_session.station));
    return m_calculator;
}

void RotorControl::updatePlans(const tracker::TrackingEngine &engine)
{
    for (const tracker::TrackingEntry &entry : engine.trackingList().entries) {
        const tracker::PassData &pass = engine.passData(entry.satellite);
        // Unknown and geostationary passes have no AOS and LOS to plan from and keep any earlier
        // plan.
        if (pass.state == tracker::PassState::Unknown || pass.geostationary)
            continue;
        const std::pair<double, double> times{pass.aosTime, pass.losTime};
        auto planned = m_planned.find(entry.satellite);
        if (planned != m_planned.end() && planned->second == times)
            continue;
        // The times are recorded before planning, so a pass is planned once per AOS/LOS pair even
        // if planPass leaves early.
        m_planned[entry.satellite] = times;
        PlanInput input;
        input.set = &m_session.elements.at(entry.satellite);
        input.pass = pass;
        input.propagationShift = engine.clock().propagationShift();
        input.stationLatitude = m_session.station.latitude;
        input.stationLongitude = m_session.station.longitude;
        input.turningPoint = m_session.station.turningPoint;
        // operator[] creates an all-false plan on first use; planPass may then leave it untouched,
        // for example for a slow satellite.
        planPass(calculator(), input, m_settings, m_plans[entry.satellite]);
    }
}

void RotorControl::tick(const tracker::TrackingEngine &engine)
{
    syncOutputs();
    if (m_hamlib)
        m_hamlib->poll();
    updatePlans(engine);
    const int main = engine.mainSatellite();
    if (main != m_lastMain) {
        // A new main satellite starts a fresh count, so its first command is not delayed by the
        // old satellite's interval.
        m_steering.resetTickCounter(); // switch-over by automatic selection
        m_lastMain = main;
    }
    m_steering.setMainPlan(plan(main));
    const bool rotorOn = m_session.switches.rotorControl.current;
    const double now = engine.clock().trackerTime();

    SteeringInput input;
    input.trackerTime = now;
    input.minimumElevation = m_session.station.minimumElevation;
    input.losMark = engine.losMark();
    input.nextAosTime = main > 0 ? engine.passData(main).aosTime : 0;

    if (m_settings.mode == UpdateMode::Interval) {
        // Only a tick the steering chooses as a command tick, with a main satellite present, goes
        // on to compute a position.
        if (!m_steering.intervalTick(now, engine.tickInterval(), rotorOn) || main <= 0)
            return;
        tracker::SatelliteCalculator &lookAheadCalculator = calculator();
        lookAheadCalculator.load(m_session.elements.at(main));
        tracker::TrackState ahead;
        // The rotor is aimed at the satellite halfway through the coming interval: with a
        // 20-second interval it targets now plus 10 seconds, converted to days.
        const double lookAhead = now + m_settings.updateInterval / 2 / kSecondsPerDay;
        // A failed propagation sends nothing on this tick.
        if (!lookAheadCalculator.computeAt(lookAhead, engine.clock().propagationShift(), ahead))
            return;
        input.position = {ahead.azimuth, ahead.elevation};
        m_steering.intervalStep(input);
    } else if (rotorOn && main > 0) {
        // Position-change mode takes the main satellite's current direction and needs both control
        // on and a main satellite.
        input.position = {engine.mainState().azimuth, engine.mainState().elevation};
        m_steering.positionChangeStep(input);
    }
}

void RotorControl::mainSatelliteChosen()
{
    m_steering.resetTickCounter();
    // After a manual choice the steering treats the rotor as parked and starts over with a normal
    // label.
    m_steering.markParked();
    m_steering.setLabelColour(RotorLabelColour::Normal);
}

void RotorControl::trackingListRebuilt()
{
    // Only flip is cleared; overlap stays until the satellite is planned again.
    for (auto &[satellite, plan] : m_plans)
        plan.flip = false;
    // Emptying the recorded times forces every satellite to be replanned on the next tick.
    m_planned.clear();
}

void RotorControl::toggleRotorSwitch()
{
    m_session.switches.rotorControl.toggle();
    // A rotor daemon that could not be reached is tried again.
    if (m_session.switches.rotorControl.current && m_hamlib && !m_hamlib->start())
        return;
    if (m_session.switches.rotorControl.current)
        m_steering.resetTickCounter();
}

void RotorControl::setUpdateMode(UpdateMode mode)
{
    m_settings.mode = mode;
    // The new mode starts with a fresh count instead of inheriting the old mode's progress.
    m_steering.resetTickCounter();
}

void RotorControl::closeLink()
{
    // The same conditions as in startLink, so only a link that was started is closed.
    if (m_session.secondInstance || !m_session.switches.useRotorServer.effective)
        return;
    if (m_hamlib)
        m_hamlib->close();
    else
        m_link.close();
}

void RotorControl::manualPosition(double azimuth, double elevation)
{
    // Automatic control goes off first so the next tick does not send the satellite's direction
    // over the manual one, and syncOutputs passes the current server state to the steering before
    // the fixed command.
    m_session.switches.rotorControl.current = false;
    syncOutputs();
    m_steering.sendFixed({azimuth, elevation});
}

void RotorControl::stepEditionCorrection(bool elevation, int degrees)
{
    if (elevation)
        m_editionCorrections.stepElevation(degrees);
    else
        m_editionCorrections.stepAzimuth(degrees);
    // The new sum applies from the next command: station-file azimuth 3 plus dialog steps 5 gives
    // an azimuth correction of 8.
    m_editionCorrections.applyTo(m_settings);
}

void RotorControl::standardDirection(const StandardDirection &direction)
{
    // A standard direction is an azimuth only, sent at the horizon.
    manualPosition(direction.azimuth, 0);
}

PassPlan RotorControl::plan(int satellite) const
{
    const auto found = m_plans.find(satellite);
    // A satellite never planned gets both flags false.
    return found == m_plans.end() ? PassPlan{} : found->second;
}

QString RotorControl::rotorLabel() const
{
    // The label follows the current switch state, so it also shows control turned off by a lost
    // daemon.
    return m_session.switches.rotorControl.current ? "R+" : "R-";
}

} // namespace velkora::rotor
