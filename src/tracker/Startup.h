#pragma once
// The tracker's start-up in its fixed order: folders and instance checks before
// any window, part 1 while the main window is created, part 2 when it is first
// shown. Every settings file is read inside a guard that names the file.

#include "platform/DialogService.h"
#include "tracker/InstanceChecks.h"
#include "tracker/TrackerSession.h"

#include <functional>
#include <vector>

namespace velkora::tracker {

// A settings file read during part 2. Until the part that owns a file supplies
// its reader, the file is only checked to exist and be readable.
struct SettingsStep {
    QString fileName;   // as named in messages
    QString path;       // relative to the data folder, or to the settings root
    bool inSettingsRoot = false;
    std::function<void(const QString &fullPath)> read;
};

// The places where later parts of the tracker join start-up. Unset hooks do nothing.
struct StartupHooks {
    // Start-up phase 2, step 3: open radio 1's and radio 2's ports; returns the messages
    // of the ports that failed (start-up goes on).
    std::function<void(TrackerSession &)> openRadioPorts;
    // Start-up phase 2, step 6: start the rotor and CAT servers in use; CAT-off command.
    std::function<void(TrackerSession &)> startServers;
    // Start-up phase 2, step 7: the group's source file is missing; returns a chosen file or "".
    std::function<QString(TrackerSession &)> pickSourceFile;
    // Start-up phase 2, step 8: read the element file; returns the number of element sets.
    std::function<int(TrackerSession &, const QString &file)> readElementFile;
    // Start-up phase 2, step 8: build the tracking list from the stored selection.
    std::function<void(TrackerSession &)> buildTrackingList;
    // Start-up phase 2, step 9: reset tracking memory, prepare the main satellite, start the tick.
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
    // Start-up phase 1, while the main window is created. screenWidth (0:
    // unknown) limits the window sizes of an edition that offers fewer.
    bool createWindow(int dotsPerInch, int screenWidth = 0);
    // Start-up phase 2, at every showing of the main window; the settings files are read
    // only at the first. False: the program ends.
    bool showWindow();

    // The settings files of the two guarded groups, in reading order; later
    // parts replace a step's reader with their own.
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
