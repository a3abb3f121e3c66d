/*
 * Tests the line-based settings reader and writer. SettingsReader returns one value per line in
 * call order, and SettingsWriter chains values and writes them out on commit. The cases pin down
 * the accepted line ends, independence from the locale, CRLF and Latin-1 output, and the errors:
 * each failure throws SettingsError, whose fileName holds only the file name, never the folder.
 */
#include "platform/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <clocale>
#include <gtest/gtest.h>

using namespace velkora::platform;

namespace {

QString writeBytes(const QTemporaryDir &dir, const QByteArray &bytes, const QString &name = "Test.SQF")
{
    QFile f(dir.filePath(name));
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return f.fileName();
}

QByteArray readBytes(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

TEST(SettingsFile, ReadsEveryValueKindWithAnyLineEnd)
{
    QTemporaryDir dir;
    // The same body is read with CRLF, LF and lone CR line ends, and all three must split alike.
    for (const QByteArray &eol : {QByteArray("\r\n"), QByteArray("\n"), QByteArray("\r")}) {
        const QByteArray body = "+ on\n  -42 trailing words\n48.125\n-1.5e-3\nJN58td text line\n"
                                "; comment\nfirst\n;another\nsecond\n";
        QByteArray bytes = body;
        bytes.replace("\n", eol);
        SettingsReader r(writeBytes(dir, bytes));
        EXPECT_EQ(r.flag(), '+');
        // "  -42 trailing words" gives -42: leading blanks and words after a blank are ignored,
        // whereas "12abc" is refused below.
        EXPECT_EQ(r.integer(), -42);
        EXPECT_DOUBLE_EQ(r.real(), 48.125);
        EXPECT_DOUBLE_EQ(r.real(), -1.5e-3);
        EXPECT_EQ(r.text(), "JN58td text line");
        // Lines starting with ';' are skipped as comments, so the list holds only first and second
        // and consumes the rest of the file.
        EXPECT_EQ(r.list(), QStringList({"first", "second"}));
        EXPECT_TRUE(r.atEnd());
    }
}

TEST(SettingsFile, RealsUseThePointWhateverTheLocale)
{
    // A comma locale must change neither reading nor writing.
    const char *old = std::setlocale(LC_ALL, nullptr);
    // setlocale returns storage that the next call may overwrite, so the name is copied before
    // switching.
    const std::string saved = old ? old : "C";
    // Falls back to C where the German locale is not installed; the Qt default locale below is
    // German either way.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale(QLocale::German));

    QTemporaryDir dir;
    const QString path = dir.filePath("Real.SQF");
    SettingsWriter(path).real(11.58).real(-0.25, 3).commit();
    // Without a precision the shortest form is written, 11.58; a precision of 3 gives -0.250. Each
    // line ends in CRLF.
    EXPECT_EQ(readBytes(path), QByteArray("11.58\r\n-0.250\r\n"));
    SettingsReader r(path);
    EXPECT_DOUBLE_EQ(r.real(), 11.58);
    EXPECT_DOUBLE_EQ(r.real(), -0.25);

    QLocale::setDefault(QLocale::c());
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(SettingsFile, WriterRoundTripsWithCrLfAndLatin1)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Round.SQF");
    SettingsWriter(path).flag(true).flag('B').integer(-7).real(0.1).text(QString::fromLatin1("M\xfcnchen")).list({"a", "b"}).commit();
    // flag(true) writes '+', and text is written as Latin-1 bytes, so ü is the single byte 0xFC.
    EXPECT_EQ(readBytes(path), QByteArray("+\r\nB\r\n-7\r\n0.1\r\nM\xfc" "nchen\r\na\r\nb\r\n"));

    SettingsReader r(path);
    EXPECT_EQ(r.flag(), '+');
    EXPECT_EQ(r.flag(), 'B');
    EXPECT_EQ(r.integer(), -7);
    EXPECT_DOUBLE_EQ(r.real(), 0.1);
    EXPECT_EQ(r.text(), QString::fromLatin1("M\xfcnchen"));
    EXPECT_EQ(r.list(), QStringList({"a", "b"}));
}

TEST(SettingsFile, BadValuesAndMissingFilesNameTheFile)
{
    QTemporaryDir dir;
    struct Case {
        QByteArray content;
        bool integer;
    } cases[] = {{"12abc\n", true}, {"abc\n", true}, {"\n", true}, {"", true},
                 {"1,5\n", false}, {"x1.5\n", false}, {"", false}, {"nan\n", false}};
    for (const Case &c : cases) {
        SettingsReader r(writeBytes(dir, c.content, "Bad.SQF"));
        try {
            c.integer ? (void)r.integer() : (void)r.real();
            ADD_FAILURE() << "no error for " << c.content.constData();
        } catch (const SettingsError &e) {
            EXPECT_EQ(e.fileName(), "Bad.SQF");
        }
    }
    try {
        // A missing file throws from the constructor, before any value is read.
        SettingsReader r(dir.filePath("Missing.SQF"));
        ADD_FAILURE() << "missing file read";
    } catch (const SettingsError &e) {
        EXPECT_EQ(e.fileName(), "Missing.SQF");
    }
}

TEST(SettingsFile, MissingTextAndFlagLinesReadEmpty)
{
    QTemporaryDir dir;
    SettingsReader r(writeBytes(dir, "+\n"));
    EXPECT_EQ(r.flag(), '+');
    // Past the last line a flag reads as '\0' and text as empty rather than throwing, unlike
    // integers and reals.
    EXPECT_EQ(r.flag(), '\0');
    EXPECT_EQ(r.text(), "");
}

TEST(SettingsFile, WriteIntoMissingFolderFailsWithTheFileName)
{
    QTemporaryDir dir;
    try {
        // The folder no/such does not exist, so commit throws, and the error again names only
        // Out.SQF.
        SettingsWriter(dir.filePath("no/such/Out.SQF")).text("x").commit();
        ADD_FAILURE() << "write reported success";
    } catch (const SettingsError &e) {
        EXPECT_EQ(e.fileName(), "Out.SQF");
    }
}
