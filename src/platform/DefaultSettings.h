#pragma once
// The delivered default settings set in a user's settings folder: installed
// whole on a first start, and delivered files that went missing (an
// interrupted copy, a deleted file) put back on later starts.

#include <QString>
#include <QStringList>

namespace velkora::platform {

struct DefaultsResult {
    bool ok = true;
    QString reason;        // why it failed, one line
    QStringList restored;  // delivered files copied into an existing folder, relative paths
};

// Copies the tree `defaults` into a temporary folder beside `target` and
// renames it into place when complete, so an interrupted first start leaves
// no half-filled settings folder. When `target` exists by then (another start
// was quicker) the missing files are restored into it instead.
DefaultsResult installDefaultSettings(const QString &defaults, const QString &target);

// Copies every delivered file that `target` lacks; existing files are never
// touched. Leftovers of interrupted installs beside it are removed first.
DefaultsResult restoreMissingDefaults(const QString &defaults, const QString &target);

// Removes the temporary folders "<target>.install-XXXXXX" that installs killed
// before their rename left beside `target`: only real folders of this user
// that no running install holds. Returns the paths removed.
QStringList removeInterruptedInstalls(const QString &target);

} // namespace velkora::platform
