#pragma once
// The single-instance checks, run before any window exists.

#include "editions/Edition.h"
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

// The tracker and VelkoraISS count as one program: Morvane running refuses the
// start, another of them asks whether to run as a second instance. Morvane is
// refused beside either of them and beside another Morvane. The Ombrelo
// program running refuses every start.
// ombreloFile is the path where that program's file would be (current folder).
InstanceCheckResult runInstanceChecks(editions::InstanceRule rule, platform::DialogService &dialogs,
                                      const QString &ombreloFile);

} // namespace velkora::tracker
