#pragma once
// Merges imported lines into the lines of Doppler.SQF without touching the
// operator's: a transmitter without a line gets one (after its satellite's
// lines, or in a new block at the end), a line the import wrote and nobody
// changed since is updated, every other line stays byte for byte, and no
// line is ever removed. A transmitter counts as present when a line carries
// its mark, or when an unmarked line of the satellite lies on its downlink.

#include "frequencydata/TransmitterEntries.h"

#include <QStringList>

#include <vector>

namespace velkora::frequencydata {

struct LineUpdate {
    QString before, after;
};

struct MergedLines {
    QStringList lines;
    QStringList added;
    std::vector<LineUpdate> updated;
    int unchanged = 0;    // imported lines already as they are
    int operatorKept = 0; // transmitters whose line the operator changed or typed

    bool changes() const { return !added.isEmpty() || !updated.empty(); }
};

MergedLines mergeLines(const QStringList &existing, const std::vector<TransmitterEntry> &imported);

} // namespace velkora::frequencydata
