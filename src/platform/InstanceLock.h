#pragma once
// A named lock that marks a running program, held for the life of the process
// (or of this object). It dies with its process, so a crash leaves nothing stale.

#include <QString>

namespace velkora::platform {

class InstanceLock {
public:
    // Tries to take the lock "name"; isHeld() tells whether it was free.
    explicit InstanceLock(const QString &name);
    ~InstanceLock();
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    bool isHeld() const { return m_fd >= 0; }
    void release();

    // True when another process holds the lock "name" now.
    static bool isTakenElsewhere(const QString &name);

private:
    int m_fd = -1;
};

} // namespace velkora::platform
