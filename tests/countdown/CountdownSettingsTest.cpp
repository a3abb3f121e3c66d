/*
 * Checks the settings file that CountdownSettings reads and writes. It reads the delivered file,
 * round-trips all seven fields through write and read with the exact bytes written, brings
 * out-of-range values into range, and throws a SettingsError naming the file when the contents are
 * malformed, short, empty or missing. Each test gets a fresh temporary folder from the fixture,
 * and writeFile and fileBytes reach the settings file by appending kFileName to that folder.
 */
#include "countdown/CountdownSettings.h"
#include "platform/SettingsFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using velkora::countdown::CountdownSettings;
using velkora::platform::SettingsError;

namespace {

class CountdownSettingsTest : public ::testing::Test {
protected:
    // QTemporaryDir deletes its folder when the fixture is destroyed, so no test sees another
    // test's file.
    QTemporaryDir dir;
    // The trailing slash is needed because read and write take a folder prefix that the file name
    // is appended to directly, as the delivered-file test also shows.
    QString folder() const { return dir.path() + "/"; }

    void writeFile(const QByteArray &bytes)
    {
        QFile f(folder() + CountdownSettings::kFileName);
        // In this void helper, a failed ASSERT returns from the helper only, then marks the test
        // failed.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QByteArray fileBytes() const
    {
        QFile f(folder() + CountdownSettings::kFileName);
        // A missing file yields an empty array, so it compares unequal to any expected content
        // instead of aborting.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

} // namespace

TEST_F(CountdownSettingsTest, DeliveredFileReads)
{
    const CountdownSettings s = CountdownSettings::read(VELKORA_SOURCE_DIR "/data/settings/Velkora/");
    EXPECT_EQ(s.top, 100);
    EXPECT_EQ(s.left, 100);
    EXPECT_FALSE(s.openAtStart);
    EXPECT_EQ(s.minimumElevation, 0);
    EXPECT_FALSE(s.sortByLetters);
    EXPECT_TRUE(s.attached);
    EXPECT_EQ(s.offset, 0);
}

TEST_F(CountdownSettingsTest, WritesSevenLinesThatReadBack)
{
    CountdownSettings s;
    s.top = -5;
    s.left = 1200;
    s.openAtStart = true;
    s.minimumElevation = 15;
    s.sortByLetters = true;
    s.attached = false;
    s.offset = -7;
    s.write(folder());
    // The field order is top, left, openAtStart, minimumElevation, sortByLetters, attached,
    // offset; booleans are written as "+" or "-" and every line ends in CRLF.
    EXPECT_EQ(fileBytes(), "-5\r\n1200\r\n+\r\n15\r\n+\r\n-\r\n-7\r\n");

    const CountdownSettings back = CountdownSettings::read(folder());
    EXPECT_EQ(back.top, s.top);
    EXPECT_EQ(back.left, s.left);
    EXPECT_EQ(back.openAtStart, s.openAtStart);
    EXPECT_EQ(back.minimumElevation, s.minimumElevation);
    EXPECT_EQ(back.sortByLetters, s.sortByLetters);
    EXPECT_EQ(back.attached, s.attached);
    EXPECT_EQ(back.offset, s.offset);
}

TEST_F(CountdownSettingsTest, ValuesBeyondTheControlsAreBroughtIntoRange)
{
    // Bare LF line ends are accepted on read; 95 is brought down to 90 and -30 up to -10.
    writeFile("0\n0\n+\n95\n-\n+\n-30\n");
    const CountdownSettings s = CountdownSettings::read(folder());
    EXPECT_EQ(s.minimumElevation, 90);
    EXPECT_EQ(s.offset, -10);
}

TEST_F(CountdownSettingsTest, BadFileNamesItself)
{
    // The inputs are a word in the first line, a word for the elevation, only six lines, and an
    // empty file.
    for (const QByteArray &bytes : {QByteArray("top\r\n100\r\n-\r\n0\r\n-\r\n+\r\n0\r\n"),
                                   QByteArray("100\r\n100\r\n-\r\nten\r\n-\r\n+\r\n0\r\n"),
                                   QByteArray("100\r\n100\r\n-\r\n0\r\n-\r\n+\r\n"), QByteArray()}) {
        SCOPED_TRACE(bytes.toStdString());
        writeFile(bytes);
        try {
            CountdownSettings::read(folder());
            ADD_FAILURE() << "no error";
        } catch (const SettingsError &e) {
            // Whichever line is at fault, the error carries the file name as CountDownPos.SQF.
            EXPECT_EQ(e.fileName(), "CountDownPos.SQF");
        }
    }
    QFile::remove(folder() + CountdownSettings::kFileName);
    // A file that does not exist is also reported as a SettingsError.
    EXPECT_THROW(CountdownSettings::read(folder()), SettingsError);
}
