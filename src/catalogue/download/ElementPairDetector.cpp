/*
 * Streams a body through a small per-line state machine and sets found once a line starting "1 "
 * is directly followed by one starting "2 ".
 */
#include "catalogue/download/ElementPairDetector.h"

namespace velkora::catalogue {

void ElementPairDetector::feed(QByteArrayView chunk)
{
    for (const char c : chunk) {
        if (m_found)
            return;
        // A CR LF ends only one line, so a "1 " line stays the previous line.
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
            // It matches on the "2 " line's second character, so later bytes are ignored.
            if (m_headLength == 2 && m_previousBeginsOne && m_head[0] == '2' && m_head[1] == ' ')
                m_found = true;
        }
    }
}

void ElementPairDetector::endLine()
{
    m_previousBeginsOne = m_headLength == 2 && m_head[0] == '1' && m_head[1] == ' ';
    m_headLength = 0;
}

} // namespace velkora::catalogue
