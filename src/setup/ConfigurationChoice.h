#pragma once
// The Configurations dialog's model: shows the active configuration and
// switches to another one by writing Config.SQF, starting the configuration
// starter (which restarts the tracker once it has ended) and ending the tracker.

#include "tracker/TrackerFolders.h"

#include <QString>

#include <functional>

namespace velkora::platform {
class DialogService;
}

namespace velkora::setup {

struct ConfigurationHooks {
    // Starts a program detached in a working folder; false when it could not be started.
    std::function<bool(const QString &program, const QString &workingFolder)> startProgram;
    // Ends the tracker without storing the window position.
    std::function<void()> quitForRestart;
};

class ConfigurationChoice {
public:
    static constexpr const char *kStarterName = "tessaly";

    ConfigurationChoice(const tracker::TrackerFolders &folders, platform::DialogService &dialogs,
                        ConfigurationHooks hooks);

    int active() const { return m_folders.configuration.index; }
    QString starterPath() const;

    // Writes Config.SQF for configuration index (0..3), starts the starter and
    // quits. A write failure is reported and nothing is started; a starter that
    // does not start is reported and the tracker keeps running. Returns whether
    // the tracker is quitting.
    bool choose(int index);

private:
    const tracker::TrackerFolders &m_folders;
    platform::DialogService &m_dialogs;
    ConfigurationHooks m_hooks;
};

} // namespace velkora::setup
