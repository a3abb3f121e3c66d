// Group names become file names ("<name>.Sat" in the data folder), so the
// names read from SatFiles.SQF pass the same check as names typed in the dialog.

#include "catalogue/GroupList.h"
#include "platform/SettingsFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velkora;

TEST(GroupName, ValidNamesAreThoseAFileCanSafelyBeMadeOf)
{
    const struct {
        QString name;
        bool valid;
    } cases[] = {
        {"Standard", true},
        {"Weather sats 2", true},
        {"..", true}, // "...Sat" stays in the data folder
        {"", false},
        {";comment", false},
        {"../../../../etc/passwd", false},
        {"/etc/passwd", false},
        {"..\\..\\Windows", false},
        {"a/b", false},
        {QString("tab\there"), false},
        {QString("nul") + QChar(0) + "x", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(catalogue::isValidGroupName(c.name), c.valid) << c.name.toStdString();
}

TEST(GroupName, ReadingRefusesAnUnsafeNameNamingFileAndLine)
{
    QTemporaryDir dir;
    catalogue::CatalogueFolders folders;
    folders.dataFolder = dir.path() + "/";
    QFile file(folders.dataFolder + "SatFiles.SQF");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Standard\r\n../../../../etc/passwd\r\nWeather\r\n");
    file.close();
    try {
        catalogue::readGroupNames(folders);
        FAIL() << "the name was accepted";
    } catch (const platform::SettingsError &e) {
        EXPECT_EQ(e.fileName(), "SatFiles.SQF");
        EXPECT_EQ(e.reason(), "line 2: \"../../../../etc/passwd\" is not a valid group name");
    }
}
