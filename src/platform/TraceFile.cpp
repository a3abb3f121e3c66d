/*
 * Opens the trace file for appending only when a path is given; each line() then writes one
 * Latin-1 line and flushes it.
 */
#include "platform/TraceFile.h"

namespace velkora::platform {

TraceFile::TraceFile(const QString &path, const ElapsedClock &clock) : m_file(path), m_clock(clock)
{
    if (!path.isEmpty())
        m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
}

void TraceFile::line(const QString &text)
{
    if (!m_file.isOpen())
        return;
    // For example, 1520 ms and "open" give the line "1520 open".
    m_file.write(QString::number(m_clock.elapsedMs()).toLatin1() + ' ' + text.toLatin1() + '\n');
    m_file.flush();
}

} // namespace velkora::platform
