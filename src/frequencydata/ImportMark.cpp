/*
 * Writes and reads the mark field. markedLine appends "SatNOGS:", the uuid, ':' and a fingerprint
 * after the eight fields. readMark splits the ninth field back out and recomputes the fingerprint
 * over the first eight fields to see whether they are unchanged.
 */
#include "frequencydata/ImportMark.h"

#include <QCryptographicHash>
#include <QStringList>

namespace velkora::frequencydata {

namespace {

constexpr int kEntryFields = 8;
const QString kMarkPrefix = "SatNOGS:";

// The first eight hex digits of the SHA-1 of the fields as Latin-1 bytes.
QString fingerprint(const QString &fields)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(fields.toLatin1(), QCryptographicHash::Sha1).toHex().left(8));
}

} // namespace

QString markedLine(const QString &fields, const QString &uuid)
{
    return fields + "," + kMarkPrefix + uuid + ":" + fingerprint(fields);
}

std::optional<ImportMark> readMark(const QString &line)
{
    const QStringList fields = line.split(',');
    if (fields.size() <= kEntryFields || !fields[kEntryFields].startsWith(kMarkPrefix))
        return std::nullopt;
    const QStringList parts = fields[kEntryFields].mid(kMarkPrefix.size()).split(':');
    if (parts.size() != 2 || parts[0].isEmpty())
        return std::nullopt;
    // Rejoining the first eight comma fields reproduces the string markedLine hashed only if they
    // were not edited. Fields after the mark are ignored, and so is whitespace around the
    // fingerprint.
    const QString written = fields.mid(0, kEntryFields).join(',');
    return ImportMark{parts[0], fingerprint(written) == parts[1].trimmed()};
}

} // namespace velkora::frequencydata
