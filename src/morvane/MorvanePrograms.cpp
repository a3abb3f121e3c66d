/*
 * Reads the programs file one line at a time. Each line gets forward slashes and loses its outer
 * blanks, and empty results are skipped. Each entry is labelled with its file name. Reading stops
 * once tracker::kProgramEntries entries are taken.
 */
#include "morvane/MorvanePrograms.h"

#include "platform/SettingsFile.h"
#include "platform/UserFolders.h"

#include <QFileInfo>

namespace velkora::morvane {

std::vector<tracker::MenuEntry> readMorvanePrograms(const QString &filePath)
{
    platform::SettingsReader reader(filePath);
    std::vector<tracker::MenuEntry> result;
    for (const QString &line : reader.list()) {
        const QString path = platform::withForwardSlashes(line).trimmed();
        if (path.isEmpty())
            continue;
        if (static_cast<int>(result.size()) == tracker::kProgramEntries)
            break;
        result.push_back({QFileInfo(path).fileName(), path});
    }
    return result;
}

} // namespace velkora::morvane
