#pragma once
// The tracker's start-up in its fixed order: folders and instance checks before
// any window; the window sizes while the main window is created; when it is
// first shown the settings files, the radio ports, the servers, the element
// file and the tracking list. Every settings file is read inside a guard that
// names the file.

#include "platform/DialogService.h"
#include "tracker/InstanceChecks.h"
#include "tracker/TrackerSession.h"

#include <functional>
#include <vector>

namespace velkora::tracker {

// A settings file read when the main window is first shown. Until the module
// that owns a file supplies its reader, the file is only checked to exist and
// be readable.
struct SettingsStep {
    QString fileName;   // as named in messages
    QString path;       // relative to the data folder, or to the settings root
    bool inSettingsRoot = false;
    std::function<void(const QString &fullPath)> read;
};

// Where the radio, rotor, catalogue and tracking modules join start-up, in
// the order they run. Unset hooks do nothing.
struct StartupHooks {
    // Between the two groups of settings files: open radio 1's and radio 2's
    // ports; a port that fails is reported and start-up goes on.
    std::function<void(TrackerSession &)> openRadioPorts;
    // After the settings: start the rotor and CAT servers in use; CAT-off command.
    std::function<void(TrackerSession &)> startServers;
    // The group's source file is missing; returns a chosen file or "".
    std::function<QString(TrackerSession &)> pickSourceFile;
    // Read the element file; returns the number of element sets.
    std::function<int(TrackerSession &, const QString &file)> readElementFile;
    // Build the tracking list from the stored selection.
    std::function<void(TrackerSession &)> buildTrackingList;
    // Reset tracking memory, prepare the main satellite, start the tick.
    std::function<void(TrackerSession &)> startTracking;
};

class Startup {
public:
    Startup(TrackerSession &session, platform::DialogService &dialogs, StartupHooks hooks = {});

    // Resolves the folders (installing the delivered settings on a first
    // start), reads DivOptions.SQF and runs the single-instance checks.
    // False: the program ends (session.terminationMessage says why).
    bool beforeWindow(const QString &programFolder, const QString &defaultSettings,
                      const QString &currentFolder, int clockYear);
    // While the main window is created: the window sizes. screenWidth (0:
    // unknown) limits the window sizes of an edition that offers fewer.
    bool createWindow(int dotsPerInch, int screenWidth = 0);
    // At every showing of the main window: the element file and the tracking
    // list; the settings files, ports and servers only at the first. False: the program ends.
    bool showWindow();

    // The settings files of the two guarded groups, in reading order; the
    // modules that own a file replace its reader with their own.
    std::vector<SettingsStep> &firstGroup() { return m_firstGroup; }
    std::vector<SettingsStep> &secondGroup() { return m_secondGroup; }
    SettingsStep *step(const QString &fileName);

    // The instance lock is kept for the life of the program.
    InstanceCheckResult &instance() { return m_instance; }

private:
    bool reportDefaults();
    bool readGroup(std::vector<SettingsStep> &steps);
    QString editionFileName(const QString &trackerName) const;
    void limitWindowSize();
    bool fail(const QString &message);
    void locateAndReadElements();

    TrackerSession &m_session;
    platform::DialogService &m_dialogs;
    StartupHooks m_hooks;
    InstanceCheckResult m_instance;
    int m_screenWidth = 0;
    std::vector<SettingsStep> m_firstGroup;
    std::vector<SettingsStep> m_secondGroup;
};

} // namespace velkora::tracker
