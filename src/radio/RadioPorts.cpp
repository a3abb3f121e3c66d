/*
 * Opens and owns the radios' links and drivers: radio 1 through the CAT server, rigctld or its
 * serial port, and a configured radio 2 on a second serial port as the transmitter. Actions catch
 * port failures in runOnRadio1 and runOnRadio2. Radio 1 is then marked lost and CAT switched off,
 * and the return handler later resumes it from the adapter report or the Hamlib rejoin callback.
 * When the band asks for it, useEntry swaps the radios' roles, which closes both ports and reopens
 * each radio on the other's port.
 */
#include "radio/RadioPorts.h"

#include "radio/CatServerDriver.h"
#include "radio/HamlibDriver.h"
#include "radio/IcomDriver.h"
#include "radio/KenwoodDriver.h"
#include "radio/YaesuDriver.h"

#include "tracker/StartupMessages.h"

namespace velkora::radio {

namespace {

// The daemon's replies are waited for one CAT delay, but never less than
// this: a CAT delay of 0 would leave no time for any answer.
constexpr int kLeastHamlibWaitMs = 20;

} // namespace

RadioPorts::RadioPorts(tracker::TrackerSession &session, platform::DialogService &dialogs, platform::Waiter &waiter,
                       RadioFiles &files)
    : m_session(session), m_dialogs(dialogs), m_waiter(waiter), m_files(files),
      m_link(session.folders.settingsRoot, waiter), m_link2(session.folders.settingsRoot, waiter)
{
    // An unplugged CAT adapter is told once. While it is away the radio
    // counts as lost (CAT off); when the serial layer has it back on its
    // path, the radio is taken up again as it was, without a restart.
    m_link.setReportHandler([this](const platform::serial::PortReport &report) {
        // Each absent report sets m_deviceAway and warns. A present report acts only while the
        // device is away, so repeated present reports do nothing.
        if (!report.present) {
            m_deviceAway = true;
            m_dialogs.warn(report.text + "\n" + texts::kRadioAway);
        } else if (m_deviceAway) {
            deviceReturned();
        }
    });
}

RadioPorts::~RadioPorts() = default;

void RadioPorts::open()
{
    const RadioConfig &config = m_files.config;
    const SecondRadio &radio2 = m_files.radio2;
    // The controls come from whether radio 2 is configured, whether DTR toggles the antennas, and
    // radio 2's stored DTR line.
    m_radio2Controls = {radio2.configured() && !m_session.switches.dtrTogglesAntennas, config.dtrHighRadio2,
                        radio2.configured()};
    m_link.setDelay(m_session.station.catDelayMs);
    // Through the CAT server, no serial port and no radio 2 are opened. The macro callback is
    // checked when it is called, not when it is captured. A Yaesu brand picks the Yaesu mode
    // family; any other brand picks the ICOM/Kenwood one.
    if (m_session.switches.catThroughServer.effective) {
        auto driver = std::make_unique<CatServerDriver>(
            [this](const QString &m) { if (m_catServerMacro) m_catServerMacro(m); }, m_waiter,
            m_session.station.catDelayMs,
            config.brand == Brand::Yaesu ? ModeFamily::Yaesu : ModeFamily::IcomKenwood);
        m_catServer = driver.get();
        m_driver = std::move(driver);
        return;
    }
    // rigctld also returns before radio 2 is opened.
    if (config.brand == Brand::Hamlib) {
        openHamlib();
        return;
    }
    // Port 0 or brand None opens nothing and leaves m_driver empty, yet radio 2 is still opened. A
    // SerialError thrown by afterOpen is caught too, after the driver was built, which is why a
    // failure resets it and records port 0 in the session.
    const int port = m_session.radio1Port();
    const LinkSettings link{port, config.baudRate(), config.stopBits(), config.rtsHigh, config.dtrHigh};
    if (port != 0 && config.brand != Brand::None && !openRole(m_link, link, 1, [this] {
            m_driver = makeDriver(m_link, m_files.config, Role::Receiver);
            m_driver->afterOpen();
        })) {
        m_driver.reset();
        m_icom = nullptr;
        m_session.station.radio1Port = 0;
    }
    openRadio2(link);
}

std::unique_ptr<RadioDriver> RadioPorts::makeDriver(CatLink &link, const RadioConfig &config, Role role)
{
    // Only ICOM, Yaesu and Kenwood get a driver; Hamlib and None return null. Only a receiving
    // ICOM driver is kept in m_icom.
    const bool satelliteMode = m_session.switches.radioSatelliteMode;
    const bool uplink = role == Role::Transmitter;
    std::unique_ptr<RadioDriver> driver;
    switch (config.brand) {
    case Brand::Icom:
        if (uplink) {
            driver = std::make_unique<IcomUplinkDriver>(link, config, satelliteMode);
        } else {
            auto icom = std::make_unique<IcomDriver>(link, config, satelliteMode);
            m_icom = icom.get();
            driver = std::move(icom);
        }
        break;
    case Brand::Yaesu:
        driver = uplink ? std::make_unique<YaesuUplinkDriver>(link, config, satelliteMode)
                        : std::make_unique<YaesuDriver>(link, config, satelliteMode);
        break;
    case Brand::Kenwood:
        driver = uplink ? std::make_unique<KenwoodUplinkDriver>(link, config, satelliteMode)
                        : std::make_unique<KenwoodDriver>(link, config, satelliteMode);
        break;
    case Brand::Hamlib:
    case Brand::None: break;
    }
    return driver;
}

bool RadioPorts::openRole(CatLink &link, const LinkSettings &settings, int radioNumber,
                          const std::function<void()> &thenOnPort)
{
    // A SerialError from open or from thenOnPort closes the link and shows the edition's port
    // message with the port number. If that message is empty, the standard message naming port and
    // radio number is shown instead.
    try {
        link.open(settings);
        if (thenOnPort)
            thenOnPort();
        return true;
    } catch (const platform::serial::SerialError &error) {
        link.close();
        const QString &editionText = m_session.edition->radioPortMessage;
        const QString text = editionText.isEmpty()
                                 ? tracker::messages::radioPortUnavailable(settings.portNumber, radioNumber)
                                 : editionText.arg(settings.portNumber);
        m_dialogs.error(platform::serial::portFailureText(text, error));
        return false;
    }
}

void RadioPorts::openHamlib()
{
    RadioConfig &config = m_files.config;
    try {
        // If HamlibRig.SQF cannot be read, its file and reason are shown and m_driver stays empty.
        config.readHamlib(m_session.folders.dataFolder + HamlibRigParameters::kFileName);
    } catch (const platform::SettingsError &error) {
        m_dialogs.error(error.fileName() + ": " + error.reason());
        return;
    }
    // The wait is the CAT delay, but at least 20 ms: a delay of 0 gives 20, a delay of 50 gives
    // 50. The lost callback saves CAT's state before turning it off, for hamlibRejoined to use.
    auto driver = std::make_unique<HamlibDriver>(
        *platform::hamlib::parseAddress(config.hamlib.address),
        std::max(m_session.station.catDelayMs, kLeastHamlibWaitMs), m_session.switches.radioSatelliteMode,
        [this](const QString &text) { m_dialogs.warn(text); },
        [this](const QString &text) {
            m_catOnWhenLost = m_session.switches.catControl.current;
            m_session.switches.catControl.current = false;
            m_dialogs.error(text);
        },
        [this] { hamlibRejoined(); });
    m_hamlib = driver.get();
    m_driver = std::move(driver);
}

void RadioPorts::hamlibRejoined()
{
    // The radio is primed again before the line says so.
    const bool resume = std::exchange(m_catOnWhenLost, false);
    // The exchange clears the saved state, so a later rejoin without a new loss does not resume
    // CAT. The text then tells whether CAT is on after the handler ran.
    if (resume && m_returned)
        m_returned(true);
    m_dialogs.inform(m_hamlib->rejoinedText(resume && m_session.switches.catControl.current));
}

void RadioPorts::openRadio2(const LinkSettings &radio1Link)
{
    // Radio 2 on its own port after radio 1's; a failure leaves radio 1 in
    // use and the uplink untuned.
    SecondRadio &radio2 = m_files.radio2;
    if (!radio2.configured())
        return;
    // radio2.driverConfig builds radio 2's config from radio 1's. The roles are recorded even when
    // radio 2 has port 0, so role exchange still works then.
    const RadioConfig config = radio2.driverConfig(m_files.config);
    const LinkSettings link{radio2.portNumber, config.baudRate(), config.stopBits(), config.rtsHigh, config.dtrHigh};
    m_roles.emplace(RadioOnPort{m_files.config, radio1Link}, RadioOnPort{config, link});
    if (radio2.portNumber == 0)
        return;
    m_link2.setDelay(m_session.station.catDelayMs);
    // The lambda runs inside openRole, while the local config it references still exists. On
    // failure, radio 2's port number in the file data becomes 0.
    if (!openRole(m_link2, link, 2, [this, &config] {
            m_driver2 = makeDriver(m_link2, config, Role::Transmitter);
            m_driver2->afterOpen();
        })) {
        m_driver2.reset();
        radio2.portNumber = 0;
    }
}

void RadioPorts::exchangeRoles()
{
    // Both ports closed; each radio goes with its brand, device and link to
    // the port of its new role. A port that does not open stays closed.
    m_roles->exchange();
    m_link.close();
    m_link2.close();
    m_driver.reset();
    m_driver2.reset();
    m_icom = nullptr;
    m_radio2Lost = false;
    // Copies are adjusted: the receiver keeps hasRadio2 set, while the transmitter has hasRadio2
    // and the automatic RX/TX change cleared.
    RadioConfig receiver = m_roles->receiver().config;
    receiver.hasRadio2 = true;
    RadioConfig transmitter = m_roles->transmitter().config;
    transmitter.hasRadio2 = transmitter.autoRxTxChange = false;
    const LinkSettings &receiverLink = m_roles->receiver().link, &transmitterLink = m_roles->transmitter().link;
    if (receiverLink.portNumber != 0 && openRole(m_link, receiverLink, 1))
        m_driver = makeDriver(m_link, receiver, Role::Receiver);
    if (transmitterLink.portNumber != 0 && openRole(m_link2, transmitterLink, 2))
        m_driver2 = makeDriver(m_link2, transmitter, Role::Transmitter);
}

void RadioPorts::close()
{
    if (m_catServer)
        m_catServer->close();
    m_link.close();
    m_link2.close();
}

// Behind rigctld m_link never opens, so there the daemon connection counts.
bool RadioPorts::portOpen() const { return m_link.isOpen() || (m_hamlib && m_hamlib->connected()); }

void RadioPorts::markLost()
{
    // CAT's state is saved only on the first loss; a later failure while lost would otherwise
    // overwrite the saved state with the off set below.
    if (!m_lost)
        m_catOnWhenLost = m_session.switches.catControl.current;
    m_lost = true;
    m_session.switches.catControl.current = false;
}

void RadioPorts::deviceReturned()
{
    m_deviceAway = false;
    // Only a lost radio is resumed. An adapter that returns before any action failed does not call
    // the handler.
    if (!std::exchange(m_lost, false))
        return;
    if (m_returned)
        m_returned(m_catOnWhenLost);
}

bool RadioPorts::radio2Ready() const { return m_driver2 && m_link2.isOpen() && !m_radio2Lost; }

bool RadioPorts::singleReceiverHandling() const
{
    return m_driver && m_driver->singleReceiver() && !hasRadio2();
}

bool RadioPorts::onUplinkRadio(const std::function<void(RadioDriver &)> &action)
{
    // With radio 2, the uplink goes only to radio 2 and never falls back to radio 1. For radio 1,
    // done stays false when runOnRadio1 catches a SerialError.
    if (hasRadio2())
        return radio2Ready() && runOnRadio2([&] { action(*m_driver2); });
    if (!m_driver || !portOpen() || m_lost)
        return false;
    bool done = false;
    runOnRadio1([&] {
        action(*m_driver);
        done = true;
    });
    return done;
}

void RadioPorts::useEntry(const ActiveFrequencies &active, bool uplink, bool checkBands)
{
    // Roles change before useBand, so the band goes to the radio that now receives.
    if (active.found && m_roles && m_files.radio2.autoRxTxChange && m_roles->changeFor(active.bandConfig))
        exchangeRoles();
    if (!active.found || !m_driver)
        return;
    m_driver->useBand(active.bandConfig);
    if (!checkBands || m_lost)
        return;
    runOnRadio1([this, &active] {
        // The band is checked at the radio's own frequency. For example, a downlink of 145900 kHz
        // behind a 116000 kHz converter is checked at 29900 kHz. Radio 2 waits one CAT delay after
        // this check.
        m_driver->bandCheck(active.downlinkKHz - active.downlinkConverterKHz);
        m_link.delay();
    });
    if (uplink && radio2Ready())
        runOnRadio2([this, &active] { m_driver2->bandCheck(active.uplinkKHz - active.uplinkConverterKHz); });
}

void RadioPorts::switchAntennas(const ActiveFrequencies &active)
{
    // Radio 2's DTR box is the tracker's from here on. While DTR toggles the
    // antennas it follows the band: set for a "VU" satellite, cleared for any other.
    m_radio2Controls.dtrBoxEnabled = false;
    // The DTR box is disabled even on an early return. A "VU" band sets DTR on radio 2's port; any
    // other band clears it.
    if (!m_session.switches.dtrTogglesAntennas || !m_files.radio2.configured() || !active.found)
        return;
    const bool vu = active.bandConfig == BandConfig::VU;
    m_radio2Controls.dtrBoxTicked = vu;
    if (m_link2.isOpen())
        m_link2.setDtr(vu);
}

Brand RadioPorts::uplinkBrand() const
{
    // Without roles, the brand comes from the second-radio file.
    return m_roles ? m_roles->transmitter().config.brand : m_files.radio2.brand;
}

bool RadioPorts::readBackHeldByFt736R() const
{
    // This needs roles, Yaesu on both sides, and an FT-736R as the transmitter.
    return m_roles && m_roles->receiver().config.brand == Brand::Yaesu && uplinkBrand() == Brand::Yaesu &&
           m_roles->transmitter().config.yaesu.model == "FT-736R";
}

} // namespace velkora::radio
