/*
 * Switches configurations in a fixed order: write the choice, start the starter, then quit. A
 * failure at any step stops the chain and is reported through the dialog service.
 */
#include "setup/ConfigurationChoice.h"

#include "platform/DialogService.h"
#include "platform/SettingsFile.h"
#include "setup/SetupMessages.h"

namespace velkora::setup {

ConfigurationChoice::ConfigurationChoice(const tracker::TrackerFolders &folders, platform::DialogService &dialogs,
                                         ConfigurationHooks hooks)
    : m_folders(folders), m_dialogs(dialogs), m_hooks(std::move(hooks))
{
}

QString ConfigurationChoice::starterPath() const
{
    // The folder is joined without a separator, so programFolder must already end in one.
    return m_folders.programFolder + kStarterName;
}

bool ConfigurationChoice::choose(int index)
{
    if (index < 0 || index >= tracker::Configuration::kCount)
        return false;
    try {
        tracker::Configuration{index, {}}.write(m_folders.settingsRoot);
    } catch (const platform::SettingsError &e) {
        m_dialogs.error(writeFailureText(e));
        return false;
    }
    // A missing startProgram hook counts as a failed start. By this point the new configuration
    // has already been written.
    if (!m_hooks.startProgram || !m_hooks.startProgram(starterPath(), m_folders.programFolder)) {
        m_dialogs.error(starterFailureText(starterPath()));
        return false;
    }
    if (m_hooks.quitForRestart)
        m_hooks.quitForRestart();
    return true;
}

} // namespace velkora::setup
