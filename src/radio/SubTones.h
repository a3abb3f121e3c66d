#pragma once
// Sub-audible tones from SubTone.SQF: one line per tone, "name,tone Hz,Yaesu
// code,Kenwood number" with an optional fifth field, the FT-736R's own code
// (the FT-847's code serves it when the field is missing). The first line of a
// name gives its tone 1, the next line of the same name its tone 2; a third is
// not used.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace velkora::radio {

struct Tone {
    double hz = 0;
    int yaesuCode = 0;     // FT-847
    int ft736Code = 0;     // FT-736R
    int kenwoodNumber = 0; // "TN" + two digits
    // Tenths of a hertz as four decimal digits: 88.5 Hz is "0885".
    QString tenthsDigits() const;
};

struct SatelliteTones {
    std::optional<Tone> tone1, tone2;
    bool any() const { return tone1.has_value(); }
    int count() const { return tone1 ? (tone2 ? 2 : 1) : 0; }
};

class ToneTable {
public:
    static constexpr const char *kFileName = "SubTone.SQF";

    // Throws platform::SettingsError when the file cannot be read. A line
    // whose values do not read, or that the commands cannot carry, gives no
    // tone and is named in problems().
    static ToneTable load(const QString &path);
    static ToneTable fromLines(const QString &path, const QStringList &lines);

    SatelliteTones tonesFor(const QString &satellite) const;
    // "SubTone.SQF line 7: ..." for each unusable line.
    const QStringList &problems() const { return m_problems; }

private:
    struct Line {
        QString name;
        std::optional<Tone> tone; // nothing: a line that does not read
    };
    std::vector<Line> m_lines;
    QStringList m_problems;
};

} // namespace velkora::radio
