#pragma once
// Turns usable transmitters of catalogue satellites into Doppler.SQF lines:
// a transponder at the middle of its passbands, SatNOGS modes mapped to the
// tracker's mode words, each line marked with its transmitter. A satellite's
// lines come in catalogue order, transponders and voice before packet.

#include "frequencydata/ImportCatalogue.h"
#include "frequencydata/Transmitter.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace velkora::frequencydata {

struct TransmitterEntry {
    QString satelliteName;
    QString uuid;
    QString line;           // the eight fields and the mark
    double downlinkLowKHz = 0, downlinkHighKHz = 0; // the passband (low = high for one frequency)
};

struct TransmitterEntries {
    std::vector<TransmitterEntry> entries;
    int notUsed = 0;        // dead, inactive, without a downlink or a mode word, not in the catalogue
    QString error;          // a catalogue name a line cannot carry; nothing is to be written then
};

// The tracker's mode word for a SatNOGS mode; empty when it has none.
QString modeWord(const QString &satnogsMode);

TransmitterEntries transmitterEntries(const std::vector<Transmitter> &transmitters, const ImportCatalogue &catalogue);

} // namespace velkora::frequencydata
