#pragma once
// A data folder with a Doppler.SQF of the test's lines, the hand-written
// transmitter list beside this file, and the three catalogue satellites it names.

#include "frequencydata/FrequencyImport.h"
#include "platform/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velkora::frequencydata::test {

inline QByteArray fixtureList()
{
    QFile file(VELKORA_SOURCE_DIR "/tests/frequencydata/transmitters.json");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

inline ImportCatalogue fixtureCatalogue()
{
    ImportCatalogue catalogue;
    catalogue.add(7530, "OSCAR 7 (AO-7)");
    catalogue.add(27607, "SO-50");
    catalogue.add(43017, "AO-91");
    return catalogue;
}

// The eight fields of each line, without the mark.
inline QStringList entryFields(const QStringList &lines)
{
    QStringList fields;
    for (const QString &line : lines)
        fields << line.section(',', 0, 7);
    return fields;
}

class ImportFixture : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString folder = dir.path() + "/";

    QString dopplerPath() const { return folder + "Doppler.SQF"; }
    void writeDoppler(const QByteArray &bytes)
    {
        QFile file(dopplerPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray dopplerBytes() const
    {
        QFile file(dopplerPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QStringList dopplerLines() const { return platform::splitLines(dopplerBytes()); }
    QStringList backups() const { return QDir(folder).entryList({"DopplerBackup-*"}, QDir::Files); }

    ImportOutcome import(const QByteArray &list = fixtureList())
    {
        return writeImport(planImport(folder, list, fixtureCatalogue()));
    }
};

} // namespace velkora::frequencydata::test
