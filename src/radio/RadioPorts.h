#pragma once
// The radios' ports and drivers: radio 1 on its serial port, behind the CAT
// server or behind rigctld; radio 2 on its own port; which of the two
// receives and which transmits; and the links that were lost. An action on a
// radio goes through runOnRadio1 or runOnRadio2, which mark that radio lost
// when its port fails.

#include "radio/CatLink.h"
#include "radio/FrequencyData.h"
#include "radio/Radio2Controls.h"
#include "radio/RadioDriver.h"
#include "radio/RadioFiles.h"
#include "radio/RadioRoles.h"
#include "radio/RadioTexts.h"

#include "platform/DialogService.h"
#include "platform/serial/SerialPort.h"
#include "tracker/TrackerSession.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace velkora::radio {

class IcomDriver;
class CatServerDriver;
class HamlibDriver;

class RadioPorts {
public:
    using Macro = std::function<void(const QString &)>;
    // The CAT adapter is back after it was unplugged while the radio was in
    // use, or rigctld answers again; the argument tells whether CAT was on
    // when the link was lost.
    using ReturnHandler = std::function<void(bool catWasOn)>;

    RadioPorts(tracker::TrackerSession &session, platform::DialogService &dialogs, platform::Waiter &waiter,
               RadioFiles &files);
    ~RadioPorts();
    RadioPorts(const RadioPorts &) = delete;
    RadioPorts &operator=(const RadioPorts &) = delete;

    // Executes a macro on the CAT-server link; set before open when CAT goes through the server.
    void setCatServerMacro(Macro execute) { m_catServerMacro = std::move(execute); }
    void setReturnHandler(ReturnHandler handler) { m_returned = std::move(handler); }

    // Radio 1's port, the CAT server or rigctld, then radio 2's port.
    void open();
    void close();

    // Radio 1's serial port, or its connection to the Hamlib daemon, is open.
    bool portOpen() const;
    bool serialPortOpen() const { return m_link.isOpen(); }
    // The pause between commands on radio 1's port.
    void pause() { m_link.delay(); }
    bool radio2PortOpen() const { return m_link2.isOpen(); }
    std::optional<bool> radio2Dtr() const { return m_link2.dtr(); }
    Radio2Controls &radio2Controls() { return m_radio2Controls; }
    bool hasRadio2() const { return m_files.config.hasRadio2; }
    const RadioConfig &config() const { return m_files.config; }

    RadioDriver *driver() const { return m_driver.get(); }
    RadioDriver *driver2() const { return m_driver2.get(); }
    IcomDriver *icom() const { return m_icom; }
    bool throughCatServer() const { return m_catServer != nullptr; }

    // Radio 1's link failed: CAT goes off until the adapter is back.
    bool lost() const { return m_lost; }
    bool deviceAway() const { return m_deviceAway; }
    void markLost();
    // Radio 2 is there to take commands.
    bool radio2Ready() const;
    // Radio 1 receives and transmits on one receiver; with a second radio it only receives.
    bool singleReceiverHandling() const;

    // Runs an action on radio 1; a failing port marks the radio lost.
    template <typename Action> void runOnRadio1(Action action);
    // Runs an action on radio 2; a failing port is told once and radio 2
    // gets nothing more. Returns whether the action went through.
    template <typename Action> bool runOnRadio2(Action action);
    // Runs action on the radio that transmits (radio 2 when configured);
    // false when nothing could be written.
    bool onUplinkRadio(const std::function<void(RadioDriver &)> &action);

    // The entry selected: the radios change roles when the band asks for it,
    // radio 1 takes the band and, when checkBands, both radios check it.
    void useEntry(const ActiveFrequencies &active, bool uplink, bool checkBands);
    // The antenna switch on the DTR line of radio 2's port.
    void switchAntennas(const ActiveFrequencies &active);
    Brand uplinkBrand() const;
    // A Yaesu radio 1 is not read back beside an FT-736R as radio 2.
    bool readBackHeldByFt736R() const;

private:
    enum class Role { Receiver, Transmitter };
    std::unique_ptr<RadioDriver> makeDriver(CatLink &link, const RadioConfig &config, Role role);
    // Opens a port; a failure is told with the number of the port's role.
    bool openRole(CatLink &link, const LinkSettings &settings, int radioNumber,
                  const std::function<void()> &thenOnPort = {});
    // Radio 1 behind rigctld: HamlibRig.SQF names the daemon; it connects at CAT on.
    void openHamlib();
    // rigctld answers again after it was lost: CAT goes on again if it was on.
    void hamlibRejoined();
    void openRadio2(const LinkSettings &radio1Link);
    // The automatic RX/TX change: the two radios exchange their roles.
    void exchangeRoles();
    void deviceReturned();

    tracker::TrackerSession &m_session;
    platform::DialogService &m_dialogs;
    platform::Waiter &m_waiter;
    RadioFiles &m_files;
    CatLink m_link;
    CatLink m_link2; // radio 2
    std::unique_ptr<RadioDriver> m_driver;
    std::unique_ptr<RadioDriver> m_driver2;
    Radio2Controls m_radio2Controls;
    std::optional<RadioRoles> m_roles; // with a second radio on the serial path
    IcomDriver *m_icom = nullptr;
    CatServerDriver *m_catServer = nullptr;
    HamlibDriver *m_hamlib = nullptr;
    Macro m_catServerMacro;
    ReturnHandler m_returned;
    bool m_lost = false;
    bool m_catOnWhenLost = false; // also for rigctld while it is away
    bool m_deviceAway = false; // the CAT adapter was unplugged and is not back yet
    bool m_radio2Lost = false;
};

template <typename Action> void RadioPorts::runOnRadio1(Action action)
{
    try {
        action();
    } catch (const platform::serial::SerialError &) {
        markLost();
    }
}

template <typename Action> bool RadioPorts::runOnRadio2(Action action)
{
    try {
        action();
        return true;
    } catch (const platform::serial::SerialError &) {
        // Told once; radio 2 gets nothing more, radio 1 and tracking go on.
        if (!std::exchange(m_radio2Lost, true))
            m_dialogs.error(uplinkBrand() == Brand::Kenwood ? texts::kRadio2KenwoodPortFailed
                                                             : texts::kRadio2PortFailed);
        return false;
    }
}

} // namespace velkora::radio
