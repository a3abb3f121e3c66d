/*
 * Parses SubTone.SQF lines into a table of tones and looks up a satellite's tones. fromLines skips
 * comment and blank lines, splits each remaining line on commas and keeps every parsed line in
 * order, whether its tone read or not, so a bad line still holds its place. Each failure reason
 * goes to problems() with the file name and one-based line number. tonesFor then takes the first
 * line with the satellite's name as tone 1 and the line straight after it, if it has the same
 * name, as tone 2.
 */
#include "radio/SubTones.h"

#include "platform/SettingsFile.h"

#include <QFileInfo>

namespace velkora::radio {

namespace {

// The limit is exclusive because tenthsDigits writes hz × 10 as four digits: 999.9 Hz gives
// "9999", while 1000 Hz would need five.
constexpr double kHighestToneHz = 1000; // four BCD digits of tenths

// Trims before converting so " 12" reads. It fails on a non-number or on a value outside low …
// high inclusive, but still stores the converted value (0 for a non-number) in value.
bool wholeNumber(const QString &text, int low, int high, int &value)
{
    bool ok = false;
    value = text.trimmed().toInt(&ok);
    return ok && value >= low && value <= high;
}

// Nothing and the reason when the fields do not make a tone the commands can carry.
std::optional<Tone> readTone(const QStringList &fields, QString &reason)
{
    // Fields 0 to 3 are required; a fifth is optional and any field after it is ignored.
    if (fields.size() < 4) {
        reason = "expected name, tone, Yaesu code and Kenwood number";
        return std::nullopt;
    }
    Tone tone;
    // The range test is negated so that a NaN value fails too.
    if (!platform::parseReal(fields[1].trimmed(), tone.hz) || !(tone.hz > 0 && tone.hz < kHighestToneHz)) {
        reason = QString("\"%1\" is not a tone between 0 and 1000 Hz").arg(fields[1].trimmed());
        return std::nullopt;
    }
    if (!wholeNumber(fields[2], 0, 255, tone.yaesuCode)) {
        reason = QString("\"%1\" is not a Yaesu tone code 0 ... 255").arg(fields[2].trimmed());
        return std::nullopt;
    }
    if (!wholeNumber(fields[3], 0, 99, tone.kenwoodNumber)) {
        reason = QString("\"%1\" is not a Kenwood tone number 0 ... 99").arg(fields[3].trimmed());
        return std::nullopt;
    }
    // Without a fifth field the FT-736R uses the FT-847 code: "AO,67.0,5,1" gives ft736Code 5.
    tone.ft736Code = tone.yaesuCode;
    if (fields.size() > 4 && !wholeNumber(fields[4], 0, 255, tone.ft736Code)) {
        reason = QString("\"%1\" is not an FT-736R tone code 0 ... 255").arg(fields[4].trimmed());
        return std::nullopt;
    }
    return tone;
}

} // namespace

// Rounds to the nearest tenth: 67.0 Hz is 670, padded to "0670".
QString Tone::tenthsDigits() const { return QString::number(qRound(hz * 10)).rightJustified(4, '0'); }

ToneTable ToneTable::load(const QString &path) { return fromLines(path, platform::readLines(path)); }

ToneTable ToneTable::fromLines(const QString &path, const QStringList &lines)
{
    ToneTable table;
    const QString file = QFileInfo(path).fileName();
    for (int i = 0; i < lines.size(); ++i) {
        const QString &text = lines[i];
        // Only a ';' in the very first column marks a comment, because the check uses the
        // untrimmed text.
        if (text.startsWith(';') || text.trimmed().isEmpty())
            continue;
        const QStringList fields = text.split(',');
        QString reason;
        // The name is stored untrimmed, so " AO" and "AO" are different satellites. The line is
        // kept even when its tone fails, so the line after it is never promoted to tone 1.
        Line line{fields[0], readTone(fields, reason)};
        if (!line.tone)
            table.m_problems << QString("%1 line %2: %3").arg(file).arg(i + 1).arg(reason);
        table.m_lines.push_back(line);
    }
    return table;
}

SatelliteTones ToneTable::tonesFor(const QString &satellite) const
{
    SatelliteTones tones;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i].name != satellite)
            continue;
        // Only the first matching line counts: with lines AO (bad) and AO (67 Hz) the satellite
        // gets no tones at all.
        tones.tone1 = m_lines[i].tone;
        // A bad first line costs the satellite its tones; a bad second line only tone 2.
        if (tones.tone1 && i + 1 < m_lines.size() && m_lines[i + 1].name == satellite)
            tones.tone2 = m_lines[i + 1].tone;
        break;
    }
    return tones;
}

} // namespace velkora::radio
