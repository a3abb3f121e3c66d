/*
 * Drives Zorbalt's motors through a LabJack U3. applyTarget turns a text target into readings,
 * switches each axis's direction output and starts the 70 ms timer. Each tick reads the moving
 * axes again, consults the stall watch, and switches off the outputs of axes that remainingMotion
 * no longer lists, until the state is 0. m_state is the bitmask of direction parts shared by
 * applyTarget, tick and the onDirection listener. Uncalibrated use and output failures are each
 * reported once, and a stall disables steering for the rest of the run.
 */
#include "rotorservers/zorbalt/ZorbaltServer.h"

#include "platform/SettingsFile.h"
#include "rotorservers/TargetCommand.h"

#include <QDir>

#include <utility>

namespace velkora::rotorservers::zorbalt {

using namespace platform::labjack;

namespace {

constexpr int kAzimuthInput = 4;
constexpr int kElevationInput = 5;
// Pairs each motion bit with the output that drives it; tick uses the pairs to switch off
// directions that are finished.
constexpr std::pair<int, int> kOutputOfMotion[] = {{kUp, kFioUp}, {kDown, kFioDown}, {kRight, kFioRight}, {kLeft, kFioLeft}};

// Shown as received, or "000.0" when shorter than five characters.
QString shownTarget(const QString &text)
{
    // Short texts are re-formatted with one decimal; texts of five or more characters are shown
    // unchanged.
    return text.size() < 5 ? formatFixed(targetValue(text), 1) : text;
}

} // namespace

QString stallMessage()
{
    return "A rotator did not reach the target position within 90 seconds.\n"
           "Please check whether the rotator stalls.\n"
           "Rotor steering will now be disabled. To enable it again\n"
           "restart the program.";
}

ZorbaltServer::ZorbaltServer(LabJack &labjack, platform::DialogService &dialogs)
    : MotorServer(TargetSeparator::Point), m_labjack(labjack), m_dialogs(dialogs)
{
    m_timer.setInterval(kMotionTickMs);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
}

void ZorbaltServer::readSettings(const QString &folder, const QString &baseFolder)
{
    m_calibrationFolder = folder;
    try {
        // On failure m_uncalibratedTold is set, so applyTarget does not warn a second time about
        // the same missing calibration.
        m_calibration = Calibration::read(folder);
    } catch (const platform::SettingsError &e) {
        m_calibration = {};
        m_uncalibratedTold = true;
        m_dialogs.warn(e.filePath() + ": " + e.reason() + "\nZorbalt steers nothing until the rotor is calibrated: "
                       "click \"Calibration\" first.");
    }
    try {
        m_options = RotorOptions::read(baseFolder);
    } catch (const platform::SettingsError &e) {
        m_options = {};
        m_dialogs.warn(e.filePath() + ": " + e.reason() +
                       "\nZorbalt takes the defaults: no flip mode, a 360-degree rotor turning in the north.");
    }
}

void ZorbaltServer::open()
{
    // Each later step runs only while error is still kNoError, so the first failure is the one
    // reported. Inputs 4 and 5 become analog; FIO0..3 become digital and low.
    int error = m_labjack.open(kDeviceU3, kConnectionUsb, "1", true);
    for (int channel : {kAzimuthInput, kElevationInput})
        if (error == kNoError)
            error = m_labjack.ePut(kAnalogEnableBit, channel, 1);
    for (int channel = kFioRight; channel <= kFioDown && error == kNoError; ++channel)
        error = m_labjack.ePut(kAnalogEnableBit, channel, 0);
    for (int channel = kFioRight; channel <= kFioDown && error == kNoError; ++channel)
        error = m_labjack.ePut(kDigitalBitOutput, channel, 0);
    if (error != kNoError) {
        m_dialogs.warn("Zorbalt cannot use the LabJack U3: " + errorText(error) +
                       ".\nIt shows the targets but switches nothing until it is restarted with the device ready.");
        // m_open stays false, so readAxis and switchOutput do nothing; applyTarget still shows the
        // targets.
        return;
    }
    m_open = true;
    readAxis(kAzimuthInput, m_current.azimuth);
    readAxis(kElevationInput, m_current.elevation);
    showActual();
}

void ZorbaltServer::readAxis(int channel, int &reading)
{
    double volts = 0;
    // A failed read leaves the previous reading in place.
    if (m_open && m_labjack.eGet(kDifferentialAnalogInput, channel, volts, kSecondChannelSpecial) == kNoError)
        reading = readingOfVolts(volts);
}

Readings ZorbaltServer::readNow()
{
    readAxis(kAzimuthInput, m_current.azimuth);
    readAxis(kElevationInput, m_current.elevation);
    return m_current;
}

void ZorbaltServer::switchOutput(int channel, bool on)
{
    if (!m_open)
        return;
    const int error = m_labjack.ePut(kDigitalBitOutput, channel, on ? 1 : 0);
    // Only the first failed switch of the run is reported; later ones stay silent.
    if (error != kNoError && !m_outputFailureTold) {
        m_outputFailureTold = true;
        m_dialogs.warn(QString("Zorbalt could not switch output FIO%1: %2.").arg(channel).arg(errorText(error)));
    }
}

void ZorbaltServer::allOutputsOff()
{
    for (int channel = kFioRight; channel <= kFioDown; ++channel)
        switchOutput(channel, false);
}

void ZorbaltServer::setState(int state)
{
    m_state = state;
    if (onDirection)
        onDirection(state);
}

void ZorbaltServer::repeatTarget()
{
    // Readings lie in 0..4095, so -1 never equals a new target, and applyTarget goes through both
    // axes again.
    m_previousTarget = {-1, -1}; // both axes drive towards it again
    MotorServer::repeatTarget();
}

void ZorbaltServer::applyTarget(const QString &azimuth, const QString &elevation)
{
    // After a stall, targets are ignored completely, not even shown.
    if (m_disabled)
        return;
    const QString shownAzimuth = shownTarget(azimuth);
    const QString shownElevation = shownTarget(elevation);
    if (onTargetShown)
        onTargetShown(shownAzimuth, shownElevation, "LJ " + shownAzimuth + "/" + shownElevation);
    if (!m_open)
        return;
    if (!m_calibration.usable()) {
        if (!m_uncalibratedTold) {
            m_uncalibratedTold = true;
            m_dialogs.warn(QDir(m_calibrationFolder).filePath(Calibration::kFileName) +
                           ": the calibration has a zero or negative span.\n"
                           "Zorbalt steers nothing until the rotor is calibrated: click \"Calibration\" first.");
        }
        return;
    }
    const Readings wanted =
        zorbalt::targetReadings(targetValue(azimuth), targetValue(elevation), m_calibration, m_options);
    m_stall.restartIdleAxes(m_state, m_current);
    int state = m_state;
    // Only an axis whose target reading changed is looked at. If its reading already equals the
    // target, part keeps the present direction bits, no output is switched, and the next tick
    // settles that axis.
    if (wanted.elevation != m_previousTarget.elevation) {
        int part = state & kElevationParts;
        if (m_current.elevation < wanted.elevation)
            part = kUp;
        else if (m_current.elevation > wanted.elevation)
            part = kDown;
        // The opposite output goes off before the new one goes on.
        if (part == kUp) {
            switchOutput(kFioDown, false);
            switchOutput(kFioUp, true);
        } else if (part == kDown) {
            switchOutput(kFioUp, false);
            switchOutput(kFioDown, true);
        }
        state = (state & kAzimuthParts) | part;
    }
    if (wanted.azimuth != m_previousTarget.azimuth) {
        int part = state & kAzimuthParts;
        if (m_current.azimuth < wanted.azimuth)
            part = kRight;
        else if (m_current.azimuth > wanted.azimuth)
            part = kLeft;
        if (part == kRight) {
            switchOutput(kFioLeft, false);
            switchOutput(kFioRight, true);
        } else if (part == kLeft) {
            switchOutput(kFioRight, false);
            switchOutput(kFioLeft, true);
        }
        state = (state & kElevationParts) | part;
    }
    m_target = wanted;
    m_previousTarget = wanted;
    setState(state);
    // Starting an active timer restarts its 70 ms interval.
    m_timer.start();
}

bool ZorbaltServer::countStall()
{
    if (!m_stall.stalled(m_state, m_current))
        return false;
    allOutputsOff();
    m_timer.stop();
    m_disabled = true;
    setState(0);
    m_dialogs.warn(stallMessage());
    return true;
}

void ZorbaltServer::tick()
{
    // With no motion left, the timer stops itself.
    if (m_state == 0) {
        stop();
        return;
    }
    // Only axes in motion are read, which saves device calls on the idle axis.
    if (m_state & kElevationParts)
        readAxis(kElevationInput, m_current.elevation);
    if (m_state & kAzimuthParts)
        readAxis(kAzimuthInput, m_current.azimuth);
    // A stall has already switched everything off and disabled steering, so the tick ends there.
    if (countStall())
        return;
    const int state = remainingMotion(m_state, m_current, m_target);
    // The output of each axis that is done goes off.
    for (const auto &[part, output] : kOutputOfMotion)
        if (m_state & part && !(state & part))
            switchOutput(output, false);
    if (state != m_state)
        setState(state);
    showActual();
    if (m_state == 0)
        stop();
}

void ZorbaltServer::stop()
{
    m_timer.stop();
    setState(0);
}

void ZorbaltServer::showActual()
{
    // Without a usable calibration the spans cannot turn readings into angles, so nothing is
    // shown.
    if (!onActualShown || !m_calibration.usable())
        return;
    onActualShown(formatFixed(actualAzimuth(m_current.azimuth, m_calibration.azimuth, m_options), 1),
                  formatFixed(actualElevation(m_current.elevation, m_calibration.elevation), 1));
}

void ZorbaltServer::stopMotion()
{
    allOutputsOff();
    stop();
}

void ZorbaltServer::shutDown()
{
    stopMotion();
}

void ZorbaltServer::suspendSteering()
{
    // Only the timer stops; the outputs and m_state stay as they are until the calibration steps
    // switch them.
    m_timer.stop();
}

void ZorbaltServer::startCalibration()
{
    allOutputsOff();
    stop();
}

void ZorbaltServer::storeCalibration(const Readings &zero, const Readings &middle, const Readings &end)
{
    m_calibration.elevation = {zero.elevation, middle.elevation, end.elevation};
    m_calibration.azimuth = {zero.azimuth, middle.azimuth, end.azimuth};
    m_calibration.write(m_calibrationFolder);
    m_uncalibratedTold = false;
    // The target is reset, so the next target drives both axes with the new calibration.
    m_previousTarget = {-1, -1};
}

} // namespace velkora::rotorservers::zorbalt
