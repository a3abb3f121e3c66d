/*
 * Watches a body chunk by chunk for element data. It tracks the first two characters of each line
 * to find a "1 " line directly followed by a "2 " line. It also keeps the body's first 64 KiB so
 * found() can test it for an OMM form.
 */
#include "catalogue/download/ElementDataDetector.h"

#include "orbit/ElementFileReader.h"

namespace velkora::catalogue {

namespace {

constexpr qsizetype kBeginningBytes = 64 * 1024;

} // namespace

bool ElementDataDetector::found() const
{
    // A pair seen anywhere in the stream is enough; otherwise only the kept beginning is tested.
    return m_pairFound || orbit::ommFormOf({m_beginning.constData(), static_cast<std::size_t>(m_beginning.size())});
}

void ElementDataDetector::feed(QByteArrayView chunk)
{
    // Only the first 65536 bytes are kept: after 60000 bytes, a 10000-byte chunk adds just 5536.
    if (m_beginning.size() < kBeginningBytes)
        m_beginning += chunk.first(std::min(chunk.size(), kBeginningBytes - m_beginning.size()));
    for (const char c : chunk) {
        if (m_pairFound)
            return;
        // Without this skip, the LF of a CR LF would end an empty line and forget a preceding "1 "
        // line.
        const bool lfOfCrLf = c == '\n' && m_afterCarriageReturn;
        m_afterCarriageReturn = c == '\r';
        if (lfOfCrLf)
            continue;
        if (c == '\r' || c == '\n') {
            endLine();
            continue;
        }
        if (m_headLength < 2) {
            m_head[m_headLength++] = c;
            // The pair is found at the second character of the "2 " line, without waiting for that
            // line's end.
            if (m_headLength == 2 && m_previousBeginsOne && m_head[0] == '2' && m_head[1] == ' ')
                m_pairFound = true;
        }
    }
}

void ElementDataDetector::endLine()
{
    // A line that is just "1" or "1" followed by its end does not count; it needs both characters.
    m_previousBeginsOne = m_headLength == 2 && m_head[0] == '1' && m_head[1] == ' ';
    m_headLength = 0;
}

} // namespace velkora::catalogue
