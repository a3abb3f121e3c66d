/*
 * Test fixture whose temporary directory serves as both the data folder and the settings root,
 * with an empty Kepler subfolder. Helpers write raw files or settings lists there, read lines back
 * and format a selection as text. makeSelection builds a SatelliteSelection that reads element
 * files into the fixture's table through readElements, which counts each read in filesRead, and
 * that reports its dialogs to the recorder. ScriptedFileDialog returns a preset answer and keeps
 * the last folder and filters it was asked with.
 */
#pragma once
// A temporary settings folder (data folder = settings root, configuration 1)
// with small catalogue files, an element table the selection reads into, a
// dialog recorder and a scripted file-open dialog.

#include "catalogue/CatalogueFolders.h"
#include "catalogue/FileOpenDialog.h"
#include "catalogue/GroupSelection.h"
#include "catalogue/SatelliteSelection.h"
#include "orbit/ElementFileReader.h"
#include "platform/SettingsFile.h"
#include "support/DialogRecorder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velkora::catalogue::test {

inline const char *const kLine1 = "1 25544U 98067A   25179.15776912  .00006109  00000+0  11381-3 0  9994";
inline const char *const kLine2 = "2 25544  51.6349 252.7052 0002263 302.4301  57.6469 15.50279857516861";

// A three-line element file with one (identical) element pair per name.
inline QByteArray elementFile(const QStringList &names)
{
    // Every name gets the same two element lines, each line ending in CRLF, so {"A", "B"} gives
    // six lines and two element sets.
    QByteArray text;
    for (const QString &name : names)
        text += name.toLatin1() + "\r\n" + kLine1 + "\r\n" + kLine2 + "\r\n";
    return text;
}

struct ScriptedFileDialog : FileOpenDialog {
    QString openFile(const QString &startFolder, const std::vector<FileFilter> &filters) override
    {
        // The call count, folder and filters are recorded before answering, so tests can check
        // whether the dialog was asked and how.
        ++calls;
        askedFolder = startFolder;
        askedFilters = filters;
        return answer;
    }
    QString answer;  // empty: the user cancels
    int calls = 0;
    QString askedFolder;
    std::vector<FileFilter> askedFilters;
};

class CatalogueFixture : public ::testing::Test {
protected:
    CatalogueFixture()
    {
        // The trailing slash lets path() append a relative name such as "Kepler/amateur.txt"
        // directly.
        folders.dataFolder = folders.settingsRoot = dir.path() + "/";
        QDir(dir.path()).mkpath("Kepler");
    }

    QString path(const QString &name) const { return folders.dataFolder + name; }

    void write(const QString &name, const QByteArray &text) const
    {
        QFile file(path(name));
        // ASSERT_TRUE inside a void helper returns only from the helper, and the test goes on with
        // the file unwritten.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    void writeLines(const QString &name, const QStringList &lines) const
    {
        platform::SettingsWriter(path(name)).list(lines).commit();
    }

    QStringList lines(const QString &name) const { return platform::readLines(path(name)); }

    // Selected satellites as "name+" / "name-".
    static QStringList entries(const std::vector<SelectedSatellite> &selection)
    {
        QStringList result;
        for (const SelectedSatellite &s : selection)
            result << s.name + (s.shown ? "+" : "-");
        return result;
    }

    int readElements(const QString &file)
    {
        ++filesRead;
        // encodeName turns the path into the file system's 8-bit encoding before it is handed to
        // the element reader.
        return orbit::readElementFile(QFile::encodeName(file).toStdString(), table, {});
    }

    SatelliteSelection makeSelection()
    {
        // The reader lambda captures this, so a selection made here must not outlive the fixture.
        return SatelliteSelection(folders, table, [this](const QString &file) { return readElements(file); }, dialogs);
    }

    QTemporaryDir dir;
    CatalogueFolders folders;
    orbit::ElementTable table;
    testsupport::DialogRecorder dialogs;
    ScriptedFileDialog fileDialog;
    int filesRead = 0;
};

} // namespace velkora::catalogue::test
