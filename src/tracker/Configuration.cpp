/*
 * Maps a configuration index to its fixed sub-path and Roman numeral, and reads and writes
 * Config.SQF. read only ever returns an index from the fixed table. An unmatched or unreadable
 * file falls back to index 0 and records a message in problem. A missing file gives index 0 with
 * no message.
 */
#include "tracker/Configuration.h"

#include "platform/SettingsFile.h"
#include "platform/UserFolders.h"

#include <QFileInfo>
#include <QStringList>

namespace velkora::tracker {

namespace {
// Entry i is the folder of configuration index i; read compares against these entries only.
const char *const kSubPaths[Configuration::kCount] = {"/Velkora/", "/Velkora/CfgII/", "/Velkora/CfgIII/",
                                                      "/Velkora/CfgIV/"};
const char *const kNumerals[Configuration::kCount] = {"I ", "II ", "III ", "IV "};
const char *const kFileName = "Config.SQF";
} // namespace

QString Configuration::subPathOf(int index)
{
    return kSubPaths[index];
}

QString Configuration::subPath() const
{
    return subPathOf(index);
}

QString Configuration::romanNumeral() const
{
    return kNumerals[index];
}

Configuration Configuration::read(const QString &settingsRoot)
{
    const QString path = settingsRoot + kFileName;
    if (!QFileInfo::exists(path))
        return Configuration{};
    Configuration fallback;
    try {
        platform::SettingsReader reader(path);
        // Files brought from elsewhere may use "\" between folder names.
        const QString subPath = platform::withForwardSlashes(reader.text().trimmed());
        for (int i = 0; i < kCount; ++i) {
            // Case-insensitive whole-string match, e.g. "\velkora\cfgiii\" becomes
            // "/velkora/cfgiii/" and matches index 2.
            if (subPath.compare(kSubPaths[i], Qt::CaseInsensitive) == 0)
                return Configuration{i, {}};
        }
        fallback.problem = QString("%1, line 1: \"%2\" is none of the configuration folders %3")
                               .arg(path, subPath, QStringList(std::begin(kSubPaths), std::end(kSubPaths)).join(", "));
    } catch (const platform::SettingsError &e) {
        fallback.problem = path + ": " + e.reason();
    }
    // Added after both failure messages, whether the folder was unknown or the file was
    // unreadable.
    fallback.problem += "; configuration I is used.";
    return fallback;
}

void Configuration::write(const QString &settingsRoot) const
{
    platform::SettingsWriter(settingsRoot + kFileName).text(subPath()).integer(index).commit();
}

} // namespace velkora::tracker
