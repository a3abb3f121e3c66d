#pragma once
// Tells whether a body holds element data while it streams in: some line
// begins "1 " and the line right after it begins "2 " (lines may end in CR LF,
// LF or CR, and a line may be split across chunks), or its beginning is an
// Orbit Mean-elements Message in one of its four forms.

#include <QByteArray>
#include <QByteArrayView>

namespace velkora::catalogue {

class ElementDataDetector {
public:
    void feed(QByteArrayView chunk);
    bool found() const;

private:
    void endLine();

    QByteArray m_beginning; // the first kBeginningBytes, where an OMM form shows
    char m_head[2] = {};
    int m_headLength = 0;
    bool m_previousBeginsOne = false;
    bool m_afterCarriageReturn = false;
    bool m_pairFound = false;
};

} // namespace velkora::catalogue
