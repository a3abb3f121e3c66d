#pragma once
// The satellite frequency data of Doppler.SQF: one entry per frequency pair,
// and the entry in use for the main satellite with its band configuration.

#include <QString>
#include <QStringList>

#include <vector>

namespace velkora::radio {

inline constexpr const char *kDopplerFile = "Doppler.SQF";
inline constexpr const char *kDopplerBackupFile = "DopplerOld.SQF";
inline constexpr int kMaxFrequencyEntries = 1000;
// A frequency read back from the radio is taken only this close to the nominal one.
inline constexpr double kAcceptanceWindowKHz = 50000;

struct FrequencyEntry {
    QString satelliteName;
    double downlinkKHz = 0;
    double uplinkKHz = 0;       // 0: no uplink
    QString downlinkMode;
    QString uplinkMode;
    QString transponder;        // "REV" inverts; anything else does not
    double downlinkConverterKHz = 0;
    double uplinkConverterKHz = 0;
    QString dataLine;           // the whole line as read
    QString problem;            // why the entry cannot be used; empty when it can
};

// One non-comment line of Doppler.SQF. Missing fields are empty and empty
// numbers read as 0; fields after the eighth are ignored. A named entry
// without a downlink, a number field that holds no number (a comma decimal
// shifts the fields) or a mode that is a number makes the entry unusable.
FrequencyEntry parseFrequencyLine(const QString &line);

struct FrequencyProblem {
    int line = 0; // in the file, comments counted
    QString reason;
};
// One message naming the file and every unusable line.
QString frequencyProblemsText(const std::vector<FrequencyProblem> &problems);

// "FM", "FMN" and "PKT" are FM class for Yaesu radios; ICOM and Kenwood
// radios count only "FM" and "FMN".
enum class ModeFamily { Yaesu, IcomKenwood };
bool isFmClass(const QString &mode, ModeFamily family);
// A mode of the FM class in the tracker's own sense ("FM", "FMN", "PKT").
inline bool isFmClass(const QString &mode) { return isFmClass(mode, ModeFamily::Yaesu); }

class FrequencyTable {
public:
    // Reads Doppler.SQF; throws platform::SettingsError when it cannot be read.
    static FrequencyTable load(const QString &filePath);
    static FrequencyTable fromLines(const QStringList &lines);

    int size() const { return int(m_entries.size()); }
    // Entries are numbered from 1.
    const FrequencyEntry &at(int number) const { return m_entries.at(number - 1); }
    FrequencyEntry &at(int number) { return m_entries.at(number - 1); }
    // Number of the satellite's first entry, 0 when it has none.
    int firstEntryOf(const QString &satelliteName) const;
    // The rows of the CAT tuning dialog's frequency list for the satellite.
    QStringList rowsFor(const QString &satelliteName) const;
    // The lines whose entries cannot be used.
    const std::vector<FrequencyProblem> &problems() const { return m_problems; }

private:
    std::vector<FrequencyEntry> m_entries;
    std::vector<FrequencyProblem> m_problems;
};

enum class BandConfig { VU, UV };

struct ModePair {
    QString downlink, uplink;
    bool operator==(const ModePair &) const = default;
};

// The chosen entry of the main satellite.
struct ActiveFrequencies {
    bool found = false;
    int entryIndex = 0;
    int entryOffset = 0;
    double downlinkKHz = 0, uplinkKHz = 0;
    QString downlinkMode, uplinkMode, transponder;
    int transponderSign = -1;   // -1 non-inverting, +1 "REV"; set when the radio is primed
    double downlinkConverterKHz = 0, uplinkConverterKHz = 0;
    double downlinkLowKHz = 0, downlinkHighKHz = 0;
    double uplinkLowKHz = 0, uplinkHighKHz = 0;
    BandConfig bandConfig = BandConfig::VU;
    BandConfig previousBandConfig = BandConfig::VU;
    QString dataLine;

    bool bandChanged() const { return bandConfig != previousBandConfig; }
    bool downlinkInWindow(double kHz) const { return kHz > downlinkLowKHz && kHz < downlinkHighKHz; }
    bool uplinkInWindow(double kHz) const { return kHz > uplinkLowKHz && kHz < uplinkHighKHz; }
    void setTransponderSign() { transponderSign = transponder == "REV" ? 1 : -1; }
};

// Chooses the entry entryOffset places after the satellite's first one.
// Without an entry, or with an unusable one, found becomes false and the
// frequencies stay as they were.
void selectEntry(const FrequencyTable &table, const QString &satelliteName, ActiveFrequencies &active);

} // namespace velkora::radio
