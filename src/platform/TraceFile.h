#pragma once
// A device trace: one line per call, each beginning with the milliseconds
// since the program started, appended and flushed at once so the trace of a
// program that hangs or is killed is whole.

#include "platform/ElapsedClock.h"

#include <QFile>
#include <QString>

namespace velkora::platform {

class TraceFile {
public:
    // An empty path traces nothing.
    TraceFile(const QString &path, const ElapsedClock &clock);
    bool active() const { return m_file.isOpen(); }
    void line(const QString &text);

private:
    QFile m_file;
    const ElapsedClock &m_clock;
};

} // namespace velkora::platform
