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
    // Why the lock could not even be tried (the lock folder or file is not
    // safe to use); empty when it was free or held by another process.
    const QString &problem() const { return m_problem; }
    void release();

    // True when another process holds the lock "name" now.
    static bool isTakenElsewhere(const QString &name);

private:
    int m_fd = -1;
    QString m_problem;
};

} // namespace velkora::platform
