#include "tracker/InstanceChecks.h"

#include "tracker/StartupMessages.h"

#include <QFileInfo>

namespace velkora::tracker {

InstanceCheckResult runInstanceChecks(platform::DialogService &dialogs, const QString &ombreloFile)
{
    InstanceCheckResult result;
    if (platform::InstanceLock::isTakenElsewhere("Morvane")) {
        dialogs.error(messages::morvaneRunning());
        result.role = InstanceRole::Refused;
        return result;
    }

    result.lock = std::make_unique<platform::InstanceLock>("Velkora");
    if (!result.lock->problem().isEmpty()) {
        // Whether another instance runs cannot be known; asking would mislead.
        dialogs.error(messages::instanceLockUnsafe(result.lock->problem()));
        result.role = InstanceRole::Refused;
        return result;
    }
    if (!result.lock->isHeld()) {
        if (!dialogs.askYesNo(platform::DialogKind::Information, messages::secondInstanceQuestion())) {
            result.role = InstanceRole::Refused;
            return result;
        }
        result.role = InstanceRole::Second;
    }

    // A file cannot be locked against renaming here; the running Ombrelo
    // program holds its instance lock instead.
    if (QFileInfo::exists(ombreloFile) && platform::InstanceLock::isTakenElsewhere("Ombrelo")) {
        dialogs.error(messages::ombreloRunning());
        result.role = InstanceRole::Refused;
    }
    return result;
}

} // namespace velkora::tracker
