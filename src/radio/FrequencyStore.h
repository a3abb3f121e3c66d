#pragma once
// The calibration stores that fold the current tuning into Doppler.SQF: only
// the chosen entry's line changes, comment lines and the rest of the line stay.

#include <QString>

#include <optional>

namespace velkora::radio {

enum class StoreResult { Stored, SsbOnly, EntryMissing };

// Replaces field (1-based) of a Doppler.SQF line by text, keeping the rest.
QString replaceField(const QString &line, int field, const QString &text);

// Backs the file up to DopplerOld.SQF, then writes the new downlink and uplink
// into the line of entry number entryIndex, unless that entry is FM class.
// Throws platform::SettingsError when a file cannot be read or written.
StoreResult storeFrequencyData(const QString &dataFolder, int entryIndex, double downlinkKHz, double uplinkKHz);
// Writes a new uplink into the entry's line; no backup.
StoreResult storeUplink(const QString &dataFolder, int entryIndex, double uplinkKHz);
// Copies DopplerOld.SQF back over Doppler.SQF.
void restoreFrequencyData(const QString &dataFolder);

} // namespace velkora::radio
