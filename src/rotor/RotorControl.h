#pragma once
// The tracker's rotor control as one object: the steering options, the
// run-time steering, the pass plans of the tracking-list satellites and the
// link to the rotor server. The tracker's core calls it at start-up, in the
// rotor step of each tick, when the main satellite or the list changes, and
// at shutdown.

#include "rotor/CommandAngles.h"
#include "rotor/EditionRotorCommand.h"
#include "rotor/HamlibRotorLink.h"
#include "rotor/RotorLink.h"
#include "rotor/RotorSettings.h"
#include "rotor/RotorSteering.h"
#include "rotor/StandardDirections.h"
#include "tracker/SatelliteCalculator.h"
#include "tracker/Startup.h"
#include "tracker/TrackingEngine.h"

#include <map>
#include <memory>
#include <vector>

namespace velkora::rotor {

class RotorControl {
public:
    RotorControl(tracker::TrackerSession &session, platform::DialogService &dialogs,
                 RotorConversation &conversation, ProgramStarter &starter, Sleeper &sleeper,
                 QLocale locale = QLocale());

    // The program's rules for command text and corrections, before start-up.
    void setRules(const RotorRules &rules);
    const RotorRules &rules() const { return m_rules; }
    // Gives start-up the readers of the rotor's settings files.
    void installSettingsReaders(tracker::Startup &startup);
    // At start-up, with the other servers once the settings are read: starts
    // and links the chosen server when rotor-server use is on and this is not
    // a second instance.
    void startLink();
    // The tick's rotor step.
    void tick(const tracker::TrackingEngine &engine);
    // A main satellite chosen by letter (or prepared at start): sent at the
    // next tick, not parked until one of its passes has been steered.
    void mainSatelliteChosen();
    // The tracking list was rebuilt: every pass plan is forgotten.
    void trackingListRebuilt();
    // Click on the rotor label.
    void toggleRotorSwitch();
    void setUpdateMode(UpdateMode mode);
    // The last step of the shutdown.
    void closeLink();

    // The rotor dialog: nothing is sent when a value is missing.
    void manualPosition(double azimuth, double elevation);
    void standardDirection(const StandardDirection &direction);
    void park() { m_steering.park(); }
    // The 1-degree steps on top of the station file's corrections (kept in memory only).
    const EditionCorrections &editionCorrections() const { return m_editionCorrections; }
    void stepEditionCorrection(bool elevation, int degrees);

    RotorSettings &settings() { return m_settings; }
    RotorSteering &steering() { return m_steering; }
    RotorLink &link() { return m_link; }
    // The rotor behind rotctld, when RotorServer.SQF names one; its actual position for the display.
    const HamlibRotorLink *hamlibLink() const { return m_hamlib.get(); }
    const std::vector<StandardDirection> &standardDirections() const { return m_directions; }
    PassPlan plan(int satellite) const;
    QString rotorLabel() const;

private:
    void send(double azimuth, double elevation);
    // rotctld answers again after it was lost: rotor control goes on again if it was on.
    void hamlibRejoined(const QString &text);
    int commandDecimals() const;
    void updatePlans(const tracker::TrackingEngine &engine);
    void syncOutputs();
    tracker::SatelliteCalculator &calculator();

    tracker::TrackerSession &m_session;
    RotorSettings m_settings;
    RotorRules m_rules;
    EditionCorrections m_editionCorrections;
    platform::DialogService &m_dialogs;
    RotorLink m_link;
    std::unique_ptr<HamlibRotorLink> m_hamlib;
    RotorSteering m_steering;
    std::vector<StandardDirection> m_directions;
    QString m_serverPath;
    std::map<int, PassPlan> m_plans;                    // by catalogue index
    std::map<int, std::pair<double, double>> m_planned; // AOS and LOS each plan was made for
    tracker::SatelliteCalculator m_calculator;          // look-ahead and plans, apart from the tick's
    int m_lastMain = 0;
    bool m_rotorOnWhenLost = false;
};

} // namespace velkora::rotor
