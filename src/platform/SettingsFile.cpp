/*
 * Reads and writes line-ordered settings files. Raw bytes are split into Latin-1 lines,
 * SettingsReader hands them out in order through a cursor and throws SettingsError with a 1-based
 * line number on bad values, and SettingsWriter collects lines and writes them all at once through
 * QSaveFile.
 */
#include "platform/SettingsFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <charconv>
#include <cmath>

namespace velkora::platform {

SettingsError::SettingsError(const QString &filePath, const QString &reason)
    : std::runtime_error((QFileInfo(filePath).fileName() + ": " + reason).toStdString()),
      m_filePath(filePath), m_reason(reason)
{
}

QString SettingsError::fileName() const
{
    return QFileInfo(m_filePath).fileName();
}

QStringList splitLines(const QByteArray &bytes)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n')
            continue;
        // Each line ends at the first CR or LF, and a CR directly followed by LF is one line end:
        // "a\r\nb\n" gives "a" and "b", while "a\n\nb" gives "a", "" and "b".
        lines << QString::fromLatin1(bytes.constData() + start, i - start);
        if (c == '\r' && i + 1 < size && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // Text after the last line end becomes a final line; a trailing line end adds no empty line.
    if (start < size)
        lines << QString::fromLatin1(bytes.constData() + start, size - start);
    return lines;
}

QStringList readLines(const QString &filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        throw SettingsError(filePath, file.exists() ? "cannot be read" : "not found");
    return splitLines(file.readAll());
}

bool parseReal(const QString &text, double &value)
{
    const QByteArray bytes = text.trimmed().toLatin1();
    if (bytes.isEmpty())
        return false;
    const char *begin = bytes.constData();
    const char *end = begin + bytes.size();
    if (*begin == '+') // from_chars refuses a leading plus
        ++begin;
    const auto result = std::from_chars(begin, end, value);
    // The whole text must be consumed, so "1.5x" fails. isfinite refuses the infinities and NaN
    // that from_chars would accept, and from_chars ignores the locale, so "," never counts as a
    // decimal separator.
    return result.ec == std::errc() && result.ptr == end && std::isfinite(value);
}

QString formatReal(double value, int decimals)
{
    // Negative decimals pick the shortest form that reads back exactly; otherwise the format is
    // fixed, so formatReal(2.5, 3) gives "2.500".
    if (decimals < 0)
        return QString::number(value, 'g', QLocale::FloatingPointShortest);
    return QString::number(value, 'f', decimals);
}

SettingsReader::SettingsReader(const QString &filePath)
    : SettingsReader(filePath, readLines(filePath))
{
}

SettingsReader::SettingsReader(const QString &filePath, QStringList lines)
    : m_filePath(filePath), m_lines(std::move(lines))
{
}

QString SettingsReader::takeLine(bool required, const char *what)
{
    if (atEnd()) {
        // Past the end an optional read still advances the cursor, so lineNumber() and later error
        // line numbers keep counting as if empty lines followed.
        if (required)
            throw SettingsError(m_filePath, QString("line %1: %2 missing").arg(m_next + 1).arg(what));
        ++m_next;
        return {};
    }
    return m_lines[m_next++];
}

char SettingsReader::flag()
{
    const QString line = takeLine(false, "flag");
    return line.isEmpty() ? '\0' : line[0].toLatin1();
}

// The number is the first blank-separated word; what follows it on the line is ignored.
static QString firstWord(const QString &line)
{
    const QString trimmed = line.trimmed();
    const qsizetype blank = trimmed.indexOf(QRegularExpression("\\s"));
    return blank < 0 ? trimmed : trimmed.left(blank);
}

int SettingsReader::integer()
{
    // The line number is taken before takeLine moves the cursor, so an error names the line just
    // read, counted from 1.
    const int lineNo = m_next + 1;
    const QString word = firstWord(takeLine(true, "integer"));
    bool ok = false;
    // A leading plus is dropped before converting; a value outside the int range leaves ok false
    // and throws.
    const int value = word.startsWith('+') ? word.mid(1).toInt(&ok) : word.toInt(&ok);
    if (!ok)
        throw SettingsError(m_filePath, QString("line %1: \"%2\" is not a whole number").arg(lineNo).arg(word));
    return value;
}

double SettingsReader::real()
{
    const int lineNo = m_next + 1;
    const QString word = firstWord(takeLine(true, "number"));
    double value = 0;
    if (!parseReal(word, value))
        throw SettingsError(m_filePath, QString("line %1: \"%2\" is not a number").arg(lineNo).arg(word));
    return value;
}

QString SettingsReader::text()
{
    return takeLine(false, "text");
}

QStringList SettingsReader::list()
{
    QStringList entries;
    while (!atEnd()) {
        const QString line = takeLine(false, "entry");
        // Lines starting with ";" are dropped wherever they appear in the rest of the file.
        if (!line.startsWith(';'))
            entries << line;
    }
    return entries;
}

void SettingsReader::skip()
{
    takeLine(false, "line");
}

SettingsWriter::SettingsWriter(QString filePath) : m_filePath(std::move(filePath)) {}

SettingsWriter &SettingsWriter::flag(char value)
{
    // '\0' writes an empty line, which flag() reads back as '\0'.
    m_lines << (value ? QString(QChar::fromLatin1(value)) : QString());
    return *this;
}

SettingsWriter &SettingsWriter::integer(long long value)
{
    m_lines << QString::number(value);
    return *this;
}

SettingsWriter &SettingsWriter::real(double value, int decimals)
{
    m_lines << formatReal(value, decimals);
    return *this;
}

SettingsWriter &SettingsWriter::text(const QString &line)
{
    m_lines << line;
    return *this;
}

SettingsWriter &SettingsWriter::list(const QStringList &lines)
{
    m_lines << lines;
    return *this;
}

void SettingsWriter::commit() const
{
    QByteArray bytes;
    for (const QString &line : m_lines) {
        bytes += line.toLatin1();
        // Every line, the last one included, ends with CR LF.
        bytes += "\r\n";
    }
    QSaveFile file(m_filePath);
    // QSaveFile replaces the target only on commit, so a failed open, short write or commit leaves
    // the old file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw SettingsError(m_filePath, "cannot be written: " + file.errorString());
}

} // namespace velkora::platform
