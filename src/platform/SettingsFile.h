#pragma once
// Settings files: 8-bit text, one value per line, read and written whole and
// strictly in line order, without keys. Readers accept CR LF, LF or CR line
// ends; writers use CR LF and replace the file atomically.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <stdexcept>
#include <vector>

namespace velkora::platform {

// A settings file that is missing, unreadable, or holds a value that cannot be
// parsed. Carries the file name so start-up can name it in its message.
class SettingsError : public std::runtime_error {
public:
    SettingsError(const QString &filePath, const QString &reason);
    const QString &filePath() const { return m_filePath; }
    QString fileName() const;
    const QString &reason() const { return m_reason; }

private:
    QString m_filePath;
    QString m_reason;
};

// Splits 8-bit text (read as Latin-1) into lines; CR LF, LF and CR all end a line.
QStringList splitLines(const QByteArray &bytes);

// Reads a whole file as lines; throws SettingsError when it cannot be read.
QStringList readLines(const QString &filePath);

class SettingsReader {
public:
    // Reads the whole file; throws SettingsError when it is missing or unreadable.
    explicit SettingsReader(const QString &filePath);
    // Reads lines already in memory (filePath only names them in errors).
    SettingsReader(const QString &filePath, QStringList lines);

    bool atEnd() const { return m_next >= m_lines.size(); }
    int lineNumber() const { return m_next; } // lines consumed so far

    // First character of the next line; '\0' for an empty or missing line.
    char flag();
    // Whole number: leading blanks skipped, the rest of the line after the
    // number ignored. Letters or a missing line throw SettingsError.
    int integer();
    // Real with "." as decimal separator whatever the locale; an exponent is
    // allowed. Letters or a missing line throw SettingsError.
    double real();
    // The whole line without its line end; empty past the end of the file.
    QString text();
    // Every remaining line up to the end of the file, without ";" comment lines.
    QStringList list();
    // Skips one line.
    void skip();

private:
    QString takeLine(bool required, const char *what);

    QString m_filePath;
    QStringList m_lines;
    int m_next = 0;
};

class SettingsWriter {
public:
    explicit SettingsWriter(QString filePath);

    SettingsWriter &flag(char value);
    SettingsWriter &flag(bool on) { return flag(on ? '+' : '-'); }
    SettingsWriter &integer(long long value);
    // decimals < 0 writes the shortest text that reads back to the same value.
    SettingsWriter &real(double value, int decimals = -1);
    SettingsWriter &text(const QString &line);
    SettingsWriter &list(const QStringList &lines);

    // Writes every value with CR LF through a temporary file beside the target
    // and renames it over the target; throws SettingsError on failure.
    void commit() const;

private:
    QString m_filePath;
    QStringList m_lines;
};

// Converts with "." as decimal separator, independent of the locale; the whole
// text must be a number.
bool parseReal(const QString &text, double &value);
QString formatReal(double value, int decimals = -1);

} // namespace velkora::platform
