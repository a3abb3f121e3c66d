#pragma once
// The mark an import leaves on each Doppler.SQF line it writes, in a ninth
// field the frequency reader ignores: which transmitter the line came from and
// a fingerprint of the eight fields as written. A line whose fields no longer
// match its fingerprint was changed by the operator (by hand or by a
// calibration store) and is the operator's from then on.

#include <QString>

#include <optional>

namespace velkora::frequencydata {

struct ImportMark {
    QString uuid;
    bool unchanged = false; // the eight fields are as the import wrote them
};

// The eight fields followed by the mark.
QString markedLine(const QString &fields, const QString &uuid);
// The mark of a line; nothing for a line without one.
std::optional<ImportMark> readMark(const QString &line);

} // namespace velkora::frequencydata
