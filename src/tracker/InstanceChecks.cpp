#include "tracker/InstanceChecks.h"

#include "tracker/StartupMessages.h"

#include <QFileInfo>

namespace velkora::tracker {

namespace {

using editions::InstanceRule;

// The lock this program keeps, and the other family's that refuses it.
struct LockNames {
    const char *own;
    const char *refusing;
    const char *program;
};

LockNames lockNames(InstanceRule rule)
{
    return rule == InstanceRule::Morvane ? LockNames{"Morvane", "Velkora", "Morvane"}
                                         : LockNames{"Velkora", "Morvane", "Velkora"};
}

} // namespace

InstanceCheckResult runInstanceChecks(InstanceRule rule, platform::DialogService &dialogs,
                                      const QString &ombreloFile)
{
    const LockNames names = lockNames(rule);
    InstanceCheckResult result;
    if (platform::InstanceLock::isTakenElsewhere(names.refusing)) {
        dialogs.error(rule == InstanceRule::Morvane ? messages::velkoraRunningForMorvane()
                                                    : messages::morvaneRunning());
        result.role = InstanceRole::Refused;
        return result;
    }

    result.lock = std::make_unique<platform::InstanceLock>(names.own);
    if (!result.lock->problem().isEmpty()) {
        // Whether another instance runs cannot be known; asking would mislead.
        dialogs.error(messages::instanceLockUnsafe(result.lock->problem()));
        result.role = InstanceRole::Refused;
        return result;
    }
    if (!result.lock->isHeld()) {
        // Morvane has no second instance.
        if (rule == InstanceRule::Morvane) {
            dialogs.error(messages::morvaneAlreadyRunning());
            result.role = InstanceRole::Refused;
            return result;
        }
        if (!dialogs.askYesNo(platform::DialogKind::Information, messages::secondInstanceQuestion())) {
            result.role = InstanceRole::Refused;
            return result;
        }
        result.role = InstanceRole::Second;
    }

    // A file cannot be locked against renaming here; the running Ombrelo
    // program holds its instance lock instead.
    if (QFileInfo::exists(ombreloFile) && platform::InstanceLock::isTakenElsewhere("Ombrelo")) {
        dialogs.error(messages::ombreloRunning(names.program));
        result.role = InstanceRole::Refused;
    }
    return result;
}

} // namespace velkora::tracker
