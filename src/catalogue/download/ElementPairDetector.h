#pragma once
// Tells whether a body holds element data while it streams in: some line
// begins "1 " and the line right after it begins "2 ". Lines may end in
// CR LF, LF or CR, and a line may be split across chunks.

#include <QByteArrayView>

namespace velkora::catalogue {

class ElementPairDetector {
public:
    void feed(QByteArrayView chunk);
    bool found() const { return m_found; }

private:
    void endLine();

    char m_head[2] = {};
    int m_headLength = 0;
    bool m_previousBeginsOne = false;
    bool m_afterCarriageReturn = false;
    bool m_found = false;
};

} // namespace velkora::catalogue
