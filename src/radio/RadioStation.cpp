#include "radio/RadioStation.h"

#include "radio/CatServerDriver.h"
#include "radio/FrequencyStore.h"
#include "radio/HamlibDriver.h"
#include "radio/IcomDriver.h"
#include "radio/KenwoodDriver.h"
#include "radio/NumberFormat.h"
#include "radio/RadioTexts.h"
#include "radio/SecondRadio.h"
#include "radio/SubTones.h"
#include "radio/YaesuDriver.h"

#include "platform/SettingsFile.h"
#include "tracker/StartupMessages.h"

#include <QFileInfo>

#include <cmath>

namespace velkora::radio {

namespace {

constexpr double kDrawRangeRate = 0.001; // km/s
// Refused frequencies in a row that end CAT: the radio is set up so that it
// cannot take them (the wrong band on the receive side, say).
constexpr int kRefusalRun = 5;
constexpr int kBlankFirstLine = 27;  // entering preview or MA
constexpr int kBlankSecondLine = 25;
// The daemon's replies are waited for one CAT delay, but never less than
// this: a CAT delay of 0 would leave no time for any answer.
constexpr int kLeastHamlibWaitMs = 20;

double readInterval(const QString &path)
{
    platform::SettingsReader reader(path);
    return reader.real();
}

} // namespace

bool validManualFrequency(const QString &text, double &kHz)
{
    if (!platform::parseReal(text.trimmed(), kHz))
        return false;
    return (kHz > 143999.999 && kHz < 146000) || (kHz > 429999.999 && kHz < 440000) ||
           (kHz > 1259999.999 && kHz < 1300000);
}

RadioStation::RadioStation(tracker::TrackerSession &session, platform::DialogService &dialogs, platform::Waiter &waiter)
    : m_session(session), m_dialogs(dialogs), m_waiter(waiter), m_link(session.folders.settingsRoot, waiter),
      m_link2(session.folders.settingsRoot, waiter)
{
    // An unplugged CAT adapter is told once. While it is away the radio
    // counts as lost (CAT off); when the serial layer has it back on its
    // path, the radio is taken up again as it was, without a restart.
    m_link.setReportHandler([this](const platform::PortReport &report) {
        if (!report.present) {
            m_deviceAway = true;
            m_dialogs.warn(report.text + "\n" + texts::kRadioAway);
        } else if (m_deviceAway) {
            resumeAfterDeviceReturn();
        }
    });
    m_panel.correctionStatus = correctionModeStatus(m_engine.correction().mode);
}

RadioStation::~RadioStation() = default;

std::vector<RadioSettingsFile> RadioStation::settingsReaders()
{
    return {
        {RadioConfig::kTrxFile, [this](const QString &p) { m_config.readBrand(p); }},
        {YaesuParameters::kFileName, [this](const QString &p) { m_config.readYaesu(p); }},
        {IcomParameters::kFileName, [this](const QString &p) { m_config.readIcom(p); }},
        {IcomParameters::kNameFileName, [this](const QString &p) { m_config.readIcomName(p); }},
        {KenwoodParameters::kFileName, [this](const QString &p) { m_config.readKenwood(p); }},
        {RadioConfig::kRtsFile, [this](const QString &p) { m_config.readLines(p); }},
        {RadioConfig::kRadio2File,
         [this](const QString &p) {
             m_config.readRadio2(p);
             m_radio2.readTrx(p);
             if (m_session.secondInstance) { // a second instance reads "None"
                 m_radio2.brand = Brand::None;
                 m_config.hasRadio2 = false;
             }
         }},
        {SecondRadio::kYaesuFile, [this](const QString &p) { m_radio2.readYaesu(p); }},
        {SecondRadio::kKenwoodFile, [this](const QString &p) { m_radio2.readKenwood(p); }},
        {SecondRadio::kIcomNameFile, [this](const QString &p) { m_radio2.readIcomName(p); }},
        {SecondRadio::kIcomFile, [this](const QString &p) { m_radio2.readIcom(p); }},
        {"IntVCat.SQF", [this](const QString &p) { m_engine.state().intervalFmHz = readInterval(p); }},
        {"IntVCatSSB.SQF",
         [this](const QString &p) {
             m_engine.state().intervalSsbHz = m_engine.state().activeIntervalHz = readInterval(p);
         }},
        {ToneTable::kFileName,
         [this](const QString &p) {
             m_toneTable = ToneTable::load(p);
             if (!m_toneTable.problems().empty())
                 m_dialogs.warn(m_toneTable.problems().join('\n') + "\n" + texts::kToneLinesUnused);
         }},
        {kDopplerFile,
         [this](const QString &p) {
             m_table = FrequencyTable::load(p);
             if (!m_table.problems().empty())
                 m_dialogs.warn(frequencyProblemsText(m_table.problems()));
         }},
        {CorrectionSettings::kFileName,
         [this](const QString &) {
             m_engine.correction() = CorrectionSettings::read(m_session.folders.dataFolder);
             m_panel.correctionStatus = correctionModeStatus(m_engine.correction().mode);
         }},
    };
}

void RadioStation::installReaders(tracker::Startup &startup)
{
    for (RadioSettingsFile &file : settingsReaders()) {
        if (tracker::SettingsStep *step = startup.step(QFileInfo(file.fileName).fileName()))
            step->read = std::move(file.read);
    }
}

void RadioStation::openPort()
{
    m_radio2Controls = {m_radio2.configured() && !m_session.switches.dtrTogglesAntennas, m_config.dtrHighRadio2,
                        m_radio2.configured()};
    m_link.setDelay(m_session.station.catDelayMs);
    if (m_session.switches.catThroughServer.effective) {
        auto driver = std::make_unique<CatServerDriver>(
            [this](const QString &m) { if (m_catServerMacro) m_catServerMacro(m); }, m_waiter,
            m_session.station.catDelayMs,
            m_config.brand == Brand::Yaesu ? ModeFamily::Yaesu : ModeFamily::IcomKenwood);
        m_catServer = driver.get();
        m_driver = std::move(driver);
        return;
    }
    if (m_config.brand == Brand::Hamlib) {
        openHamlib();
        return;
    }
    const int port = m_session.radio1Port();
    const LinkSettings link{port, m_config.baudRate(), m_config.stopBits(), m_config.rtsHigh, m_config.dtrHigh};
    if (port != 0 && m_config.brand != Brand::None && !openRole(m_link, link, 1, [this] {
            m_driver = makeDriver(m_link, m_config, Role::Receiver);
            m_driver->afterOpen();
        })) {
        m_driver.reset();
        m_icom = nullptr;
        m_session.station.radio1Port = 0;
    }
    openRadio2(link);
}

std::unique_ptr<RadioDriver> RadioStation::makeDriver(CatLink &link, const RadioConfig &config, Role role)
{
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

bool RadioStation::openRole(CatLink &link, const LinkSettings &settings, int radioNumber,
                            const std::function<void()> &thenOnPort)
{
    try {
        link.open(settings);
        if (thenOnPort)
            thenOnPort();
        return true;
    } catch (const platform::SerialError &error) {
        link.close();
        const QString &editionText = m_session.edition->radioPortMessage;
        const QString text = editionText.isEmpty()
                                 ? tracker::messages::radioPortUnavailable(settings.portNumber, radioNumber)
                                 : editionText.arg(settings.portNumber);
        m_dialogs.error(platform::portFailureText(text, error));
        return false;
    }
}

void RadioStation::openRadio2(const LinkSettings &radio1Link)
{
    // Radio 2 on its own port after radio 1's; a failure leaves radio 1 in
    // use and the uplink untuned.
    if (!m_radio2.configured())
        return;
    const RadioConfig config = m_radio2.driverConfig(m_config);
    const LinkSettings link{m_radio2.portNumber, config.baudRate(), config.stopBits(), config.rtsHigh, config.dtrHigh};
    m_roles.emplace(RadioOnPort{m_config, radio1Link}, RadioOnPort{config, link});
    if (m_radio2.portNumber == 0)
        return;
    m_link2.setDelay(m_session.station.catDelayMs);
    if (!openRole(m_link2, link, 2, [this, &config] {
            m_driver2 = makeDriver(m_link2, config, Role::Transmitter);
            m_driver2->afterOpen();
        })) {
        m_driver2.reset();
        m_radio2.portNumber = 0;
    }
}

void RadioStation::exchangeRoles()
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

Brand RadioStation::uplinkBrand() const { return m_roles ? m_roles->transmitter().config.brand : m_radio2.brand; }

void RadioStation::switchAntennas()
{
    // Radio 2's DTR box is the tracker's from here on. While DTR toggles the
    // antennas it follows the band: set for a "VU" satellite, cleared for any other.
    m_radio2Controls.dtrBoxEnabled = false;
    if (!m_session.switches.dtrTogglesAntennas || !m_radio2.configured() || !m_active.found)
        return;
    const bool vu = m_active.bandConfig == BandConfig::VU;
    m_radio2Controls.dtrBoxTicked = vu;
    if (m_link2.isOpen())
        m_link2.setDtr(vu);
}

bool RadioStation::radio2Ready() const { return m_driver2 && m_link2.isOpen() && !m_radio2Lost; }

template <typename Action> bool RadioStation::guarded2(Action action)
{
    try {
        action();
        return true;
    } catch (const platform::SerialError &) {
        // Told once; radio 2 gets nothing more, radio 1 and tracking go on.
        if (!std::exchange(m_radio2Lost, true))
            m_dialogs.error(uplinkBrand() == Brand::Kenwood ? texts::kRadio2KenwoodPortFailed
                                                             : texts::kRadio2PortFailed);
        return false;
    }
}

bool RadioStation::onUplinkRadio(const std::function<void(RadioDriver &)> &action)
{
    if (m_config.hasRadio2)
        return radio2Ready() && guarded2([&] { action(*m_driver2); });
    if (!m_driver || !portOpen() || m_lost)
        return false;
    bool done = false;
    guarded([&] {
        action(*m_driver);
        done = true;
    });
    return done;
}

void RadioStation::openHamlib()
{
    try {
        m_config.readHamlib(m_session.folders.dataFolder + HamlibRigParameters::kFileName);
    } catch (const platform::SettingsError &error) {
        m_dialogs.error(error.fileName() + ": " + error.reason());
        return;
    }
    auto driver = std::make_unique<HamlibDriver>(
        *platform::hamlib::parseAddress(m_config.hamlib.address),
        std::max(m_session.station.catDelayMs, kLeastHamlibWaitMs), m_session.switches.radioSatelliteMode,
        [this](const QString &text) { m_dialogs.warn(text); },
        [this](const QString &text) {
            m_session.switches.catControl.current = false;
            m_dialogs.error(text);
        });
    m_hamlib = driver.get();
    m_driver = std::move(driver);
}

bool RadioStation::portOpen() const { return m_link.isOpen() || (m_hamlib && m_hamlib->connected()); }

void RadioStation::announceCatAtStart()
{
    // The same sequences as a click on "C", so every brand is primed alike.
    if (catOn())
        switchCatOn();
    else
        switchCatOff();
}

template <typename Action> void RadioStation::guarded(Action action)
{
    try {
        action();
    } catch (const platform::SerialError &) {
        markLost();
    }
}

void RadioStation::markLost()
{
    if (!m_lost)
        m_catOnWhenLost = m_session.switches.catControl.current;
    m_lost = true;
    m_session.switches.catControl.current = false;
}

void RadioStation::resumeAfterDeviceReturn()
{
    m_deviceAway = false;
    if (!m_lost)
        return;
    m_lost = false;
    m_refusals = 0;
    if (m_catOnWhenLost)
        switchCatOn();
}

QString RadioStation::satelliteName(int satellite) const
{
    if (satellite < 1 || satellite > m_session.elements.count())
        return {};
    return QString::fromLatin1(m_session.elements.at(satellite).name.c_str());
}

bool RadioStation::hasUplink() const { return m_active.uplinkKHz != 0 && !m_session.advancedOptions.receiveOnlyCat; }

double RadioStation::atRadio(double kHz, double converterKHz) const
{
    return converterKHz != 0 && kHz > converterKHz ? kHz - converterKHz : kHz;
}

void RadioStation::prepareMainSatellite(int satellite)
{
    m_startupComplete = true;
    m_satellite = m_calibrationSatellite = satellite;
    m_active.entryOffset = 0;
    m_active.downlinkConverterKHz = m_active.uplinkConverterKHz = 0;
    m_engine.resetForNewSatellite();
    m_cw = false;
    selectCurrentEntry();
    switchAntennas();
    m_tones = m_toneTable.tonesFor(satelliteName(satellite));
    assignTone();
    if (m_active.found) {
        m_active.setTransponderSign();
        m_engine.setPassbandTuning(!isFmClass(m_active.downlinkMode));
    }
    refreshLabels();
}

bool RadioStation::onToneRadio(const std::function<void(RadioDriver &)> &action)
{
    // Tones go to the radio that transmits, never through the CAT server.
    return !m_catServer && onUplinkRadio(action);
}

QString RadioStation::toneLabel() const
{
    if (!m_session.switches.subTone.current)
        return "T0";
    return m_secondTone ? "T2" : "T1";
}

void RadioStation::assignTone()
{
    // Tone 1 of a satellite with a tone, T2 falling back to T1; tone off for one without.
    if (m_tones.any() && m_secondTone) {
        m_secondTone = false;
        m_session.switches.subTone.current = true;
    }
    onToneRadio([this](RadioDriver &radio) {
        if (!m_tones.any())
            radio.toneOff();
        else if (m_session.switches.subTone.current)
            radio.toneOn(*m_tones.tone1);
    });
}

void RadioStation::stepTone()
{
    // T0 -> T1 -> T2 (a satellite with two tones) -> T0.
    bool &on = m_session.switches.subTone.current;
    enum class Step { Off, First, Second } next;
    if (!on)
        next = Step::First;
    else if (!m_secondTone && m_tones.count() == 2)
        next = Step::Second;
    else
        next = Step::Off;
    on = next != Step::Off;
    m_secondTone = next == Step::Second;
    onToneRadio([this, next](RadioDriver &radio) {
        switch (next) {
        case Step::Off: radio.toneSwitchedOff(); break;
        case Step::First:
            if (m_tones.any())
                radio.toneOn(*m_tones.tone1);
            break;
        case Step::Second: radio.toneFrequency(*m_tones.tone2); break;
        }
    });
}

void RadioStation::toneOffAtQuit()
{
    if (catOn())
        onToneRadio([](RadioDriver &radio) { radio.toneOff(); });
}

void RadioStation::selectCurrentEntry()
{
    selectEntry(m_table, satelliteName(m_satellite), m_active);
    m_engine.state().ticksSinceSelection = 0;
    m_notCarriedReported = false;
    if (m_active.found && m_roles && m_radio2.autoRxTxChange && m_roles->changeFor(m_active.bandConfig))
        exchangeRoles();
    if (!m_active.found || !m_driver)
        return;
    m_driver->useBand(m_active.bandConfig);
    if (catOn() && !m_lost && m_startupComplete) {
        guarded([this] {
            m_driver->bandCheck(m_active.downlinkKHz - m_active.downlinkConverterKHz);
            m_link.delay();
        });
        if (hasUplink() && radio2Ready())
            guarded2([this] { m_driver2->bandCheck(m_active.uplinkKHz - m_active.uplinkConverterKHz); });
    }
}

void RadioStation::reloadCorrectionMode()
{
    try {
        m_engine.correction() = CorrectionSettings::read(m_session.folders.dataFolder);
    } catch (const platform::SettingsError &) {
        // The mode in force stays; start-up has already reported an unreadable file.
    }
    m_panel.correctionStatus = correctionModeStatus(m_engine.correction().mode);
}

void RadioStation::primeRadio()
{
    if (!m_driver || !m_active.found)
        return;
    m_active.setTransponderSign();
    const bool fm = isFmClass(m_active.downlinkMode, m_driver->modeFamily());
    m_engine.useIntervalClass(fm);
    if (!fm)
        reloadCorrectionMode();
    m_panel.correctionStatus = correctionModeStatus(m_engine.correction().mode);
    m_driver->setPrimingInputs(m_engine.state().passbandTuning, m_active.transponder);
    guarded([this] {
        m_driver->primeModes({m_active.downlinkMode, m_active.uplinkMode}, hasUplink());
        if (hasUplink() && m_driver->primingRestartsSendCounter())
            m_engine.state().sendCounter = 0;
    });
    // Radio 2 takes the uplink mode; not while it transmits.
    if (hasUplink() && radio2Ready() && !m_transmit)
        guarded2([this] { m_driver2->primeModes({m_active.downlinkMode, m_active.uplinkMode}, true); });
    assignTone();
}

void RadioStation::computeDoppler(const tracker::TrackState &state)
{
    if (!m_active.found) {
        m_engine.state().rxKHz = m_engine.state().txKHz = 0;
        return;
    }
    m_engine.compute(state.rangeRate, m_active, m_satellite);
    if (m_engine.state().dopplerDownKHz != 0)
        drawFirstLine();
}

void RadioStation::drawFirstLine() { m_panel.firstLine = m_engine.firstLine(); }

void RadioStation::drawSecondLine()
{
    const SecondLine display = m_engine.correction().display;
    if (display == SecondLine::DopplerShift && std::fabs(m_engine.state().rangeRateSign) <= kDrawRangeRate)
        return;
    m_panel.secondLine = m_engine.secondLine(display, m_active.uplinkKHz > 0);
}

void RadioStation::tuneRadio(bool displayArmed)
{
    if (!m_active.found)
        return;
    if (!displayArmed) {
        m_panel.secondLine = QString(kBlankSecondLine, ' ');
        return;
    }
    drawSecondLine();

    TuningState &s = m_engine.state();
    if (!catOn() || m_lost || s.dopplerDownKHz == 0)
        return;
    if (s.ticksSinceSelection < 5 && s.ticksSinceSelection++ == 1)
        primeRadio();
    if (!m_driver || m_lost)
        return;
    guarded([this] {
        if (!readBack())
            sendIfDue();
    });
}

void RadioStation::setTransmit(bool transmit)
{
    if (!keyboardPttSwitches()) {
        switchTransmit(transmit);
        return;
    }
    // The receive command comes first: the radio may have been keyed at its own PTT too.
    if (!transmit)
        switchTransmit(false);
    keyboardTransmit(transmit);
}

bool RadioStation::keyboardPttSwitches() const
{
    return m_session.edition->spaceBar == editions::SpaceBar::TransmitToggle && m_driver &&
           m_driver->hasKeyboardPtt();
}

void RadioStation::keyboardTransmit(bool transmit)
{
    m_transmit = transmit;
    if (transmit) {
        sendFrequenciesNow();
        keyboardPtt(true);
    } else {
        keyboardPtt(false);
        sendFrequenciesNow();
    }
}

void RadioStation::keyboardPtt(bool transmit)
{
    if (!m_driver || !m_driver->hasKeyboardPtt())
        return;
    bool written = false;
    if (m_link.isOpen() && !m_lost) {
        guarded([this, transmit, &written] {
            m_driver->keyboardPtt(transmit);
            written = true;
        });
    }
    if (!transmit && m_pttKeyed && !written)
        m_dialogs.warn(texts::kMayStillTransmit);
    if (written || !transmit)
        m_pttKeyed = transmit && written;
}

void RadioStation::sendFrequenciesNow()
{
    // As a tuning step after the last-sent reference was cleared.
    if (!catOn() || !m_driver || m_lost || !m_active.found || m_engine.state().dopplerDownKHz == 0)
        return;
    m_engine.state().lastSentReferenceKHz = 0;
    guarded([this] { sendIfDue(); });
}

void RadioStation::switchTransmit(bool transmit)
{
    // With a second radio, radio 2 is keyed instead.
    m_transmit = transmit;
    const bool written = onUplinkRadio([transmit](RadioDriver &radio) { radio.setTransmit(transmit); });
    // A radio keyed by the tracker that did not get the receive command may still transmit.
    if (!transmit && m_keyed && !written)
        m_dialogs.warn(texts::kMayStillTransmit);
    if (written || !transmit)
        m_keyed = transmit && written;
}

void RadioStation::release()
{
    // Quit, step 1: both radios back to receive whatever the switch shows.
    if (m_pttKeyed)
        keyboardPtt(false);
    switchTransmit(false);
    if (m_config.hasRadio2 && m_driver && portOpen() && !m_lost)
        guarded([this] { m_driver->setTransmit(false); });
}

void RadioStation::showFrequencies(const tracker::TrackState &state)
{
    computeDoppler(state);
    if (!m_active.found)
        return;
    drawFirstLine();
    drawSecondLine();
}

void RadioStation::blankFrequencyLines()
{
    m_panel.firstLine = QString(kBlankFirstLine, ' ');
    m_panel.secondLine = QString(kBlankSecondLine, ' ');
}

bool RadioStation::readBack()
{
    TuningState &s = m_engine.state();
    if (m_catServer || !s.passbandTuning || !s.sentSinceSelection || !m_driver->reportsDial())
        return false;
    // A Yaesu radio 1 is not read back beside an FT-736R as radio 2 either.
    if (m_roles && m_roles->receiver().config.brand == Brand::Yaesu && uplinkBrand() == Brand::Yaesu &&
        m_roles->transmitter().config.yaesu.model == "FT-736R")
        return false;
    s.dialMoved = true;
    bool moved = readReceiveDial();
    // The transmit dial is compared with the last uplink sent: none sent, nothing to compare.
    if (hasUplink() && !s.lastTxText.isEmpty()) {
        if (const auto transmitText = m_driver->readTransmitDial())
            moved = followTransmitDial(*transmitText, moved) || moved;
    }
    s.dialMoved = moved;
    return moved;
}

bool RadioStation::readReceiveDial()
{
    TuningState &s = m_engine.state();
    const DialReading reading = m_driver->readDial(m_active.transponder);
    if (singleReceiverHandling() && reading.receiveText) {
        // A radio that transmitted since the last check, or that shows a
        // frequency outside the downlink window, may still stand on its
        // transmit VFO: its dial and mode say nothing of the downlink. The
        // next tick retunes it and a mode left from the uplink is set again.
        const double value = reading.receiveText->toDouble() + m_active.downlinkConverterKHz;
        if (reading.transmitted || std::fabs(value - m_active.downlinkKHz) > kAcceptanceWindowKHz) {
            s.lastSentReferenceKHz = 0;
            s.sendCounter = 0;
            s.dialMoved = false;
            if (reading.modeDiffers && m_active.downlinkMode != m_active.uplinkMode)
                primeRadio();
            return false;
        }
    }
    if (reading.adoptedModes) {
        m_active.downlinkMode = reading.adoptedModes->downlink;
        m_active.uplinkMode = reading.adoptedModes->uplink;
        m_cw = reading.cwReported;
        primeRadio();
    }
    if (!reading.receiveText) {
        s.dialMoved = false; // no usable reply: this tick sends as usual
        return false;
    }
    return m_engine.applyDialReading(*reading.receiveText, m_active,
                                     m_driver->readBackSubtractsReceiveCorrection());
}

bool RadioStation::followTransmitDial(const QString &text, bool receiveMoved)
{
    TuningState &s = m_engine.state();
    if (text == s.lastTxText)
        return false;
    // A turned transmit dial moves the satellite's uplink calibration by as
    // much; the tick sends nothing, the next one sends the new uplink.
    const QString previous = std::exchange(s.lastTxText, text);
    const double value = text.toDouble() + m_active.uplinkConverterKHz;
    if (receiveMoved || !m_active.uplinkInWindow(value))
        return true;
    m_engine.changeUplinkCalibration(m_satellite, int(std::lround((text.toDouble() - previous.toDouble()) * 1000)));
    m_engine.recomputeForStep(m_active, m_satellite);
    refreshLabels();
    drawFirstLine();
    return true;
}

SendRequest RadioStation::sides(bool singleReceiver)
{
    TuningState &s = m_engine.state();
    SendRequest request;
    const bool uplink = hasUplink() && s.txKHz > 0;
    bool sendRx = true, sendTx = uplink;
    if (singleReceiver && uplink) {
        if (++s.sendCounter > DopplerEngine::bandRatio(m_active))
            s.sendCounter = 1;
        const bool rxHigher = s.rxKHz >= s.txKHz;
        sendRx = rxHigher || s.sendCounter <= 1;
        sendTx = !rxHigher || s.sendCounter <= 1;
    }
    if (sendRx)
        request.rxKHz = atRadio(s.rxKHz, m_active.downlinkConverterKHz);
    if (sendTx)
        request.txKHz = atRadio(s.txKHz, m_active.uplinkConverterKHz);
    return request;
}

void RadioStation::sendIfDue()
{
    TuningState &s = m_engine.state();
    const bool forced = s.forceOnce;
    if (!m_engine.retuneDue())
        return;
    if (singleReceiverHandling() && !forced && m_driver->transmitting())
        return;
    // Radio 1 and radio 2 are held while radio 2 transmits.
    if (m_config.hasRadio2 && radio2Ready()) {
        bool radio2Transmits = false;
        guarded2([this, &radio2Transmits] { radio2Transmits = m_driver2->transmitting(); });
        if (radio2Transmits)
            return;
    }
    const SendRequest request = carried(sides(singleReceiverHandling()));
    if (!request.rxKHz && !request.txKHz)
        return;
    s.lastRxSentKHz = s.rxKHz;
    m_link.delay();
    // A side the radio did not take is sent again at the next tick.
    s.lastSentReferenceKHz = deliver(request) ? m_engine.reference() : 0;
}

void RadioStation::sendReceiveNow()
{
    if (!m_driver || m_lost)
        return;
    const TuningState &s = m_engine.state();
    const SendRequest request = carried({atRadio(s.rxKHz, m_active.downlinkConverterKHz), std::nullopt});
    if (request.rxKHz)
        guarded([this, &request] { deliver(request); });
}

SendRequest RadioStation::carried(SendRequest request)
{
    std::optional<double> notCarried;
    for (std::optional<double> *side : {&request.rxKHz, &request.txKHz}) {
        if (*side && !m_driver->carries(**side))
            notCarried = std::exchange(*side, std::nullopt);
    }
    if (notCarried && !std::exchange(m_notCarriedReported, true))
        m_dialogs.warn(QString(texts::kFrequencyNotCarried).arg(formatFixed(*notCarried, 7, 3)));
    return request;
}

bool RadioStation::deliver(const SendRequest &request)
{
    TuningState &s = m_engine.state();
    SendResult result = m_driver->send(request);
    // With a second radio, radio 2 takes the uplink.
    RadioDriver *uplinkRadio = m_driver.get();
    if (m_config.hasRadio2) {
        SendResult uplink;
        if (request.txKHz && radio2Ready()) {
            uplinkRadio = m_driver2.get();
            guarded2([this, &request, &uplink] { uplink = m_driver2->send({std::nullopt, request.txKHz}); });
        }
        result.tx = uplink.tx;
    }
    bool allTaken = true;
    const auto note = [&](const std::optional<double> &kHz, const std::optional<Acknowledgement> &answer,
                          QString &lastText, RadioDriver &radio) {
        if (!kHz || !answer)
            return;
        if (*answer == Acknowledgement::Accepted) {
            // A read-back is compared with what the radio took, never with what it missed.
            lastText = radio.frequencyText(*kHz);
            m_refusals = 0;
            return;
        }
        allTaken = false;
        if (*answer == Acknowledgement::Refused)
            ++m_refusals;
    };
    note(request.rxKHz, result.rx, s.lastRxText, *m_driver);
    note(request.txKHz, result.tx, s.lastTxText, *uplinkRadio);
    if (result.rx == Acknowledgement::Accepted)
        s.sentSinceSelection = true;
    if (m_refusals >= kRefusalRun) {
        markLost();
        m_dialogs.error(texts::kFrequenciesRefused);
    }
    return allTaken;
}

DataLineFrequencies RadioStation::dataLineFrequencies() const
{
    const TuningState &s = m_engine.state();
    return {m_active.found ? s.rxKHz : 0,
            m_active.found && m_active.uplinkKHz != 0 ? s.txKHz : 0,
            m_active.downlinkMode,
            m_active.uplinkMode,
            m_active.downlinkConverterKHz,
            m_active.uplinkConverterKHz};
}

void RadioStation::toggleCat()
{
    if (m_lost) {
        m_dialogs.inform(m_deviceAway ? texts::kRadioAway : texts::kRadioLost);
        return;
    }
    if (catOn())
        switchCatOff();
    else
        switchCatOn();
}

void RadioStation::switchCatOn()
{
    m_session.switches.catControl.current = true;
    m_engine.state().lastSentReferenceKHz = 0;
    if (!m_driver)
        return;
    guarded([this] {
        m_driver->catOn();
        if (m_startupComplete && m_active.found) {
            m_link.delay();
            m_driver->bandCheck(m_active.downlinkKHz - m_active.downlinkConverterKHz);
            primeRadio();
            m_link.delay();
        }
    });
}

void RadioStation::switchCatOff()
{
    m_session.switches.catControl.current = false;
    if (m_driver)
        guarded([this] { m_driver->catOff(); });
}

void RadioStation::toggleV()
{
    m_engine.setPassbandTuning(!m_engine.state().passbandTuning);
    m_panel.correctionStatus = correctionModeStatus(m_engine.correction().mode);
    refreshLabels();
}

void RadioStation::toggleCw()
{
    if (!m_active.found || (isFmClass(m_active.downlinkMode) && !m_cw))
        return;
    m_cw = !m_cw;
    if (m_cw) {
        m_active.downlinkMode = m_active.uplinkMode = "CW";
    } else {
        const FrequencyEntry &entry = m_table.at(m_active.entryIndex);
        m_active.downlinkMode = entry.downlinkMode;
        m_active.uplinkMode = entry.uplinkMode;
    }
    if (catOn() && !m_lost)
        primeRadio();
}

void RadioStation::satelliteModeOff()
{
    switchCatOff();
    if (m_driver && portOpen())
        guarded([this] { m_driver->satelliteModeOff(); });
}

void RadioStation::stepPassband(int deltaHz)
{
    if (!catOn() || !m_active.found)
        return;
    m_engine.stepPassband(deltaHz);
    m_engine.recomputeForStep(m_active, m_satellite);
    drawFirstLine();
    if (m_engine.correction().display == SecondLine::FrequencyAtSatellite || m_active.bandConfig == BandConfig::UV)
        m_panel.secondLine = m_engine.secondLine(SecondLine::FrequencyAtSatellite, m_active.uplinkKHz > 0);
    sendReceiveNow();
}

void RadioStation::changeReceiveCorrection(int deltaHz)
{
    if (!m_engine.state().passbandTuning || !catOn())
        return;
    m_engine.changeReceiveCorrection(deltaHz);
    refreshLabels();
    if (correctionsOnTheReceiver()) {
        m_engine.recomputeForStep(m_active, m_satellite);
        drawFirstLine();
        sendReceiveNow();
    } else {
        m_engine.state().lastSentReferenceKHz = 0;
        drawFirstLine();
    }
}

bool RadioStation::singleReceiverHandling() const
{
    // A second radio takes the uplink: radio 1 then only receives.
    return m_driver && m_driver->singleReceiver() && !m_config.hasRadio2;
}

bool RadioStation::correctionsOnTheReceiver() const
{
    return singleReceiverHandling() || uplinkBrand() == Brand::Yaesu;
}

void RadioStation::changeCorrection(int deltaHz)
{
    if (correctionsOnTheReceiver())
        changeReceiveCorrection(deltaHz);
    else
        changeUplinkCalibration(deltaHz);
}

void RadioStation::escapeKey()
{
    if (!m_driver || !m_driver->escapeSwapsVfos() || !m_link.isOpen() || m_lost)
        return;
    switchCatOff();
    guarded([this] {
        m_driver->swapVfos();
        m_link.delay();
    });
    if (m_lost)
        return;
    switchCatOn();
    m_engine.state().sendCounter = 0;
}

void RadioStation::changeUplinkCalibration(int deltaHz)
{
    m_engine.changeUplinkCalibration(m_calibrationSatellite, deltaHz);
    refreshLabels();
    drawFirstLine();
}

void RadioStation::refreshLabels()
{
    const TuningState &s = m_engine.state();
    const Calibration calibration = m_engine.uplinkCalibration(m_satellite);
    if (s.passbandTuning) {
        m_panel.receiveCorrectionLabel = "  " + QString::number(s.rxCorrection.hz);
        m_panel.transmitCorrectionLabel = "  " + QString::number(calibration.hz);
    } else {
        const double tx = s.txKHz > 0 ? s.txKHz : m_active.uplinkKHz;
        m_panel.receiveCorrectionLabel = "  " + QString::number(calibration.hz);
        m_panel.transmitCorrectionLabel = "  " + formatWhole(m_engine.transmitShare(calibration.hz, tx));
    }
}

QStringList RadioStation::frequencyRows() const { return m_table.rowsFor(satelliteName(m_satellite)); }

void RadioStation::chooseEntry(int row)
{
    m_active.entryOffset = row;
    m_engine.state().lastSentReferenceKHz = 0;
    m_engine.state().sentSinceSelection = false;
    selectCurrentEntry();
    if (m_active.found)
        m_active.setTransponderSign();
    refreshLabels();
}

bool RadioStation::uplinkCalibrationTitle() const
{
    return m_engine.state().passbandTuning || !isFmClass(m_active.uplinkMode);
}

void RadioStation::changeInterval(bool fm, int deltaHz)
{
    TuningState &s = m_engine.state();
    double &interval = fm ? s.intervalFmHz : s.intervalSsbHz;
    interval = std::max(0.0, interval + deltaHz);
    s.activeIntervalHz = interval;
}

void RadioStation::storeInterval(bool fm) const
{
    const TuningState &s = m_engine.state();
    platform::SettingsWriter(m_session.folders.dataFolder + (fm ? "IntVCat.SQF" : "IntVCatSSB.SQF"))
        .text(formatExponent(fm ? s.intervalFmHz : s.intervalSsbHz))
        .commit();
}

void RadioStation::executeManualFrequency(const QString &rx, const QString &tx, bool txEdited)
{
    double rxKHz = 0, txKHz = 0;
    if (!validManualFrequency(rx, rxKHz)) {
        m_dialogs.inform(texts::kInvalidRx);
        return;
    }
    if (txEdited && !validManualFrequency(tx, txKHz)) {
        m_dialogs.inform(texts::kInvalidTx);
        return;
    }
    TuningState &s = m_engine.state();
    s.rxKHz = rxKHz;
    if (txKHz > 0)
        s.txKHz = txKHz;
    s.forceOnce = true;
    if (m_driver && !m_lost)
        guarded([this] { sendIfDue(); });
    switchCatOff();
}

void RadioStation::setCorrectionMode(CorrectionMode mode)
{
    m_engine.correction().mode = mode;
    m_panel.correctionStatus = correctionModeStatus(mode);
}

void RadioStation::setSecondLine(SecondLine display)
{
    m_engine.correction().display = display;
    m_panel.satelliteLabels = display == SecondLine::FrequencyAtSatellite;
    if (!m_panel.satelliteLabels)
        m_panel.secondLine = QString(kFrequencyBox, ' ');
}

void RadioStation::storeCorrectionMode() { m_engine.correction().write(m_session.folders.dataFolder); }

QStringList RadioStation::addressRows() const
{
    QStringList rows;
    for (const IcomAddressPair &p : m_config.icom.addressPairs)
        rows << " " + hexByteText(p.rx) + "    " + hexByteText(p.tx);
    return rows;
}

void RadioStation::chooseAddressPair(int row)
{
    if (row < 0 || row >= int(m_config.icom.addressPairs.size()))
        return;
    if (m_icom)
        m_icom->setAddressPair(m_config.icom.addressPairs[row]);
    TuningState &s = m_engine.state();
    s.skipThresholdOnce = true;
    s.lastSentReferenceKHz = 0;
    drawFirstLine();
}

bool RadioStation::mayOpenCalibration()
{
    if (!catOn() || !portOpen()) {
        m_dialogs.inform(texts::kNeedsCat);
        return false;
    }
    if (m_active.uplinkMode == "FM" || m_active.uplinkMode == "FMN") {
        m_dialogs.inform(texts::kSsbOnlyWindow);
        return false;
    }
    return true;
}

void RadioStation::storeFrequencyData()
{
    if (!m_active.found)
        return;
    TuningState &s = m_engine.state();
    // The offset, the receive correction and the uplink calibration go into the
    // entry, so each returns to 0 and the tuning stays where it is.
    const double downlink = s.rxKHz - m_engine.receiveDoppler(m_active) - s.rxCorrection.kHz();
    const double uplink = s.txKHz - m_engine.transmitDoppler(m_active);
    try {
        switch (radio::storeFrequencyData(m_session.folders.dataFolder, m_active.entryIndex, downlink, uplink)) {
        case StoreResult::SsbOnly: m_dialogs.inform(texts::kSsbOnlyStore); return;
        case StoreResult::EntryMissing: m_dialogs.error(texts::kEntryMissing); return;
        case StoreResult::Stored: break;
        }
    } catch (const platform::SettingsError &error) {
        m_dialogs.error(error.fileName() + ": " + error.reason());
        return;
    }
    s.passbandOffsetHz = 0;
    s.passbandOffsetKHz = 0;
    s.rxCorrection = {};
    s.lastSentReferenceKHz = 0;
    m_engine.clearUplinkCalibration(m_satellite);
    FrequencyEntry &entry = m_table.at(m_active.entryIndex);
    entry.downlinkKHz = m_active.downlinkKHz = downlink;
    entry.uplinkKHz = m_active.uplinkKHz = uplink;
    refreshLabels();
    m_dialogs.inform(texts::kStored);
}

void RadioStation::storeUplinkCalibration()
{
    if (!m_active.found)
        return;
    const double uplink = m_active.uplinkKHz + m_engine.uplinkCalibration(m_satellite).hz / 1000.0;
    try {
        if (storeUplink(m_session.folders.dataFolder, m_active.entryIndex, uplink) != StoreResult::Stored) {
            m_dialogs.error(texts::kEntryMissing);
            return;
        }
    } catch (const platform::SettingsError &error) {
        m_dialogs.error(error.fileName() + ": " + error.reason());
        return;
    }
    m_table.at(m_active.entryIndex).uplinkKHz = m_active.uplinkKHz = uplink;
    m_engine.clearUplinkCalibration(m_satellite);
    refreshLabels();
    m_dialogs.inform(texts::kStored);
}

void RadioStation::correctActualDeviation()
{
    if (m_active.uplinkMode == "FM" || m_active.uplinkMode == "FMN") {
        m_dialogs.inform(texts::kSsbOnlyStore);
        return;
    }
    if (!catOn() || !portOpen()) {
        m_dialogs.inform(texts::kNeedsCat);
        return;
    }
    const double offsetKHz = m_engine.state().passbandOffsetKHz;
    if (std::fabs(offsetKHz) < 0.01)
        return;
    m_calibrationSatellite = m_satellite;
    // One stepper step per unit: the calibration moves by the offset truncated to 10 Hz.
    const int tensOfHz = int(std::fabs(offsetKHz) * 100 + 1e-9);
    const int sign = offsetKHz < 0 ? -1 : 1;
    for (const int stepHz : {10, 100, 1000}) {
        const int count = stepHz == 1000 ? tensOfHz / 100 : stepHz == 100 ? (tensOfHz / 10) % 10 : tensOfHz % 10;
        changeUplinkCalibration(sign * count * stepHz);
    }
}

void RadioStation::restoreFrequencyData()
{
    try {
        radio::restoreFrequencyData(m_session.folders.dataFolder);
    } catch (const platform::SettingsError &error) {
        m_dialogs.error(error.fileName() + ": " + error.reason());
        return;
    }
    m_dialogs.inform(texts::kRestored);
}

void RadioStation::closeDown(tracker::QuitPath path)
{
    if (m_link.isOpen() && m_driver && !m_lost)
        guarded([this, path] { m_driver->closeDown(path, catOn()); });
}

void RadioStation::catOffAtQuit()
{
    if (m_link.isOpen() && catOn())
        switchCatOff();
}

void RadioStation::closeCatLink()
{
    if (m_catServer)
        m_catServer->close();
    m_link.close();
    m_link2.close();
}

} // namespace velkora::radio
