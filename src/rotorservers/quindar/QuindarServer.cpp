/*
 * Drives the KCT card's rotor and passes CAT macros to the card. readSettings() must run before
 * open() or any CAT call, because it creates m_cat. open() creates m_card, and every card write
 * checks for it, so without card access targets are still shown but nothing moves. applyTarget()
 * turns degrees into 8-bit readings with the stored calibration and sets direction bits for axes
 * outside their dead band. It then starts the motion timer, whose tick() re-reads the moving axes,
 * stops everything on a stall and hands the rest to remainingMotion().
 */
#include "rotorservers/quindar/QuindarServer.h"

#include "platform/SettingsFile.h"
#include "rotorservers/TargetCommand.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace velkora::rotorservers::quindar {

namespace {

// A reading that moves by more than this is progress, not noise.
constexpr int kReadingNoise = 1;

int clampedReading(double value)
{
    // Rounds, then clamps to 0..255: 300.4 gives 255 and -2 gives 0.
    return static_cast<int>(std::clamp(std::round(value), 0.0, double(kMaxReading)));
}

} // namespace

double azimuthFactor(const KctCalibration &c, const TrackerOptions &o)
{
    return (c.azimuthEnd - c.azimuthZero) / o.azimuthRange();
}

double elevationFactor(const KctCalibration &c, const TrackerOptions &o)
{
    // An end reading above 192 counts as a 180-degree calibration even without flip. End 250 from
    // zero 0 gives 250/180 ≈ 1.39 readings per degree; end 127 without flip gives 127/90 ≈ 1.41.
    return (c.elevationEnd - c.elevationZero) / (o.flip || c.elevationEnd > 192 ? 180.0 : 90.0);
}

KctReadings kctTargetReadings(double azimuth, double elevation, const KctCalibration &c, const TrackerOptions &o)
{
    // Shifts by half a turn and wraps once: 270 becomes 450, then 90 over a range of 360.
    if (o.southTurningPoint) {
        azimuth += 180;
        if (azimuth > o.azimuthRange())
            azimuth -= o.azimuthRange();
    }
    // Scales, rounds, adds the zero offset, then clamps. Elevation 45 with factor 1.39 and zero 0
    // gives round(62.5) = 63.
    return {clampedReading(std::round(azimuth * azimuthFactor(c, o)) + c.azimuthZero),
            clampedReading(std::round(elevation * elevationFactor(c, o)) + c.elevationZero)};
}

QuindarServer::QuindarServer(platform::portio::PortIo &io, platform::Waiter &waiter, platform::DialogService &dialogs)
    : MotorServer(TargetSeparator::Locale), m_io(io), m_waiter(waiter), m_dialogs(dialogs),
      m_stall(kReadingNoise, kStallTicks)
{
    m_timer.setInterval(kMotionTickMs);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
}

void QuindarServer::readSettings(const QString &folder, const QString &baseFolder)
{
    m_folder = folder;
    // A failed read is reported and leaves target as it was: the defaults on the first call, the
    // earlier values after that.
    const auto readOr = [this](auto read, auto &target, const QString &fallback) {
        try {
            target = read();
        } catch (const platform::SettingsError &e) {
            m_dialogs.warn(e.filePath() + ": " + e.reason() + "\nQuindar " + fallback);
        }
    };
    try {
        // On failure m_settings keeps its earlier values, and open() returns before any port
        // access.
        m_settings = KctSettings::read(folder);
    } catch (const platform::SettingsError &e) {
        // No card access at an address the user did not choose.
        m_cardAddressKnown = false;
        m_dialogs.warn(e.filePath() + ": " + e.reason() +
                       "\nQuindar writes nothing to the card until a valid setup is stored.");
    }
    readOr([&] { return IcomAddresses::read(folder); }, m_icom, "takes the delivered defaults.");
    readOr([&] { return TrackerOptions::read(baseFolder); }, m_options, "takes the defaults.");
    try {
        m_calibration = KctCalibration::read(folder);
    } catch (const platform::SettingsError &e) {
        // Set here so applyTarget() does not warn a second time about the same missing
        // calibration.
        m_uncalibratedTold = true;
        m_dialogs.warn(e.filePath() + ": " + e.reason() +
                       "\nQuindar steers nothing until the rotor is calibrated: click \"Calibration\" first.");
    }
    // Rebuilt from the values just read, which also resets the Yaesu filler bytes and the Icom
    // filter flag.
    m_cat = std::make_unique<KctCat>(m_settings, m_icom, m_options);
}

void QuindarServer::open()
{
    QString why;
    if (!m_cardAddressKnown)
        return;
    // A failed open leaves m_card null, so every later card write and CAT step is skipped.
    if (!m_io.open(m_settings.base, 4, why)) {
        m_dialogs.warn("Quindar cannot use the KCT card: " + why +
                       ".\nIt shows the targets but writes nothing until it is restarted with access to the card.");
        return;
    }
    m_card = std::make_unique<KctCard>(m_io, m_waiter, m_settings);
    // The serial ports are set up before the Yaesu start steps go out. Motion is cleared before
    // the first position reading.
    m_card->setUpSerialPorts();
    run(m_cat->start());
    m_card->writeMotion(0);
    m_current = {m_card->readAzimuth(), m_card->readElevation()};
}

void QuindarServer::run(const std::vector<CatStep> &steps)
{
    if (!m_card)
        return;
    for (const CatStep &step : steps) {
        // A pause waits the tracker's CAT delay; any other step goes to the named card port.
        if (step.port == 0)
            m_waiter.wait(m_options.catDelayMs);
        else
            m_card->send(step.port, step.bytes);
    }
}

void QuindarServer::catCommand(const QString &command)
{
    const std::vector<CatStep> steps = m_cat->macro(command);
    // macro() runs first, so rxText() and txText() already hold this command's fields. The
    // callback fires even without a card.
    if (command.startsWith("SF") && onFrequenciesShown)
        onFrequenciesShown(m_cat->rxText(), m_cat->txText());
    run(steps);
}

void QuindarServer::catBeforeClose()
{
    run(m_cat->beforeClose());
}

void QuindarServer::setState(int state)
{
    if (m_card)
        m_card->writeMotion(state);
    // The direction callback fires even without a card, so the shown state follows every request.
    if (onDirection)
        onDirection(state);
}

void QuindarServer::applyTarget(const QString &azimuthText, const QString &elevationText)
{
    const QLocale locale;
    const double azimuth = localeTargetValue(azimuthText, locale);
    const double elevation = localeTargetValue(elevationText, locale);
    // Rounded and zero-padded to three digits: 7.6 gives "008".
    const QString shownAzimuth = QString::number(std::lround(azimuth)).rightJustified(3, '0');
    const QString shownElevation = QString::number(std::lround(elevation)).rightJustified(3, '0');
    if (onTargetShown)
        onTargetShown(shownAzimuth, shownElevation, "KCT " + shownAzimuth + "/" + shownElevation);
    if (!m_card)
        return;
    // Steering needs a positive span on both axes. The warning appears once until
    // storeCalibration() clears the flag.
    if (azimuthFactor(m_calibration, m_options) <= 0 || elevationFactor(m_calibration, m_options) <= 0) {
        if (!m_uncalibratedTold) {
            m_uncalibratedTold = true;
            m_dialogs.warn(QDir(m_folder).filePath(KctCalibration::kFileName) +
                           ": the calibration has a zero or negative span.\n"
                           "Quindar steers nothing until the rotor is calibrated: click \"Calibration\" first.");
        }
        return;
    }
    m_target = kctTargetReadings(azimuth, elevation, m_calibration, m_options);
    m_stall.restartIdleAxes(m_card->motion(), m_current);
    int elevationPart = 0;
    // A difference equal to the dead band already moves the axis: with dead band 3, a difference
    // of 2 stays and 3 moves.
    if (std::abs(m_target.elevation - m_current.elevation) >= m_settings.verticalDeadBand)
        elevationPart = m_current.elevation < m_target.elevation ? kUp : kDown;
    int azimuthPart = 0;
    if (std::abs(m_target.azimuth - m_current.azimuth) >= m_settings.horizontalDeadBand)
        azimuthPart = m_current.azimuth < m_target.azimuth ? kRight : kLeft;
    // The two axis bits are combined into one control byte, for example kUp | kRight.
    setState(elevationPart | azimuthPart);
    m_timer.start();
}

void QuindarServer::tick()
{
    // The timer stops itself once motion is zero or there is no card.
    if (!m_card || m_card->motion() == 0) {
        m_timer.stop();
        return;
    }
    int state = m_card->motion();
    // Only axes whose motion bits are set are re-read; an idle axis keeps its last reading.
    if (state & kElevationParts)
        m_current.elevation = m_card->readElevation();
    if (state & kAzimuthParts)
        m_current.azimuth = m_card->readAzimuth();
    // A stall stops both axes, not only the one that stuck.
    if (m_stall.stalled(state, m_current)) {
        setState(0);
        m_timer.stop();
        return;
    }
    state = remainingMotion(state, m_current, m_target);
    // The card is written only when the bits change, so unchanged ticks send nothing.
    if (state != m_card->motion())
        setState(state);
    if (state == 0)
        m_timer.stop();
}

KctReadings QuindarServer::readNow()
{
    // Without a card, the last known readings are returned.
    if (m_card)
        m_current = {m_card->readAzimuth(), m_card->readElevation()};
    return m_current;
}

void QuindarServer::storeCalibration(const KctReadings &zero, const KctReadings &end)
{
    // Aggregate order follows KctCalibration's fields: elevation zero and end, then azimuth zero
    // and end.
    m_calibration = {zero.elevation, end.elevation, zero.azimuth, end.azimuth};
    m_calibration.write(m_folder);
    // Cleared so that a later zero or negative span warns again.
    m_uncalibratedTold = false;
}

void QuindarServer::stopMotion()
{
    m_timer.stop();
    // Writes 0 only while the card is moving; shutDown() always writes 0 when a card exists.
    if (m_card && m_card->motion() != 0)
        setState(0);
}

void QuindarServer::shutDown()
{
    m_timer.stop();
    if (m_card)
        setState(0);
}

} // namespace velkora::rotorservers::quindar
