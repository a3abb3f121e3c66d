#pragma once
// The single-instance checks, run before any window exists.

#include "platform/DialogService.h"
#include "platform/InstanceLock.h"

#include <memory>

namespace velkora::tracker {

enum class InstanceRole { Only, Second, Refused };

struct InstanceCheckResult {
    InstanceRole role = InstanceRole::Only;
    // Held for the whole run, so later starts see this one.
    std::unique_ptr<platform::InstanceLock> lock;
};

// Morvane running refuses the start; another Velkora asks whether to run as a
// second instance; the Ombrelo program running refuses the start.
// ombreloFile is the path where that program's file would be (current folder).
InstanceCheckResult runInstanceChecks(platform::DialogService &dialogs, const QString &ombreloFile);

} // namespace velkora::tracker
