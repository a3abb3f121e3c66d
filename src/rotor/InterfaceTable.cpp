/*
 * Reads and writes the rotor interface table and the one-line files for the chosen server and
 * interface, and derives from a table entry its full server path, file name, folder, hint menu
 * entries and readme location. Paths are compared and joined with "/" as separator, so entries
 * written with "\" give the same results.
 */
#include "rotor/InterfaceTable.h"

#include "platform/SettingsFile.h"
#include "platform/UserFolders.h"

#include <QDir>

#include <algorithm>

namespace velkora::rotor {

std::vector<RotorInterface> readInterfaceTable(const QString &dataFolder)
{
    const QString path = QDir(dataFolder).filePath(kInterfaceTableFile);
    std::vector<RotorInterface> table;
    // Blank lines are skipped and do not count toward the 31-entry limit.
    for (const QString &line : platform::SettingsReader(path).list()) {
        if (line.trimmed().isEmpty())
            continue;
        // Only the first comma splits, so a server path may itself contain commas: "Name,a,b"
        // gives name "Name" and path "a,b".
        const qsizetype comma = line.indexOf(',');
        if (comma < 0)
            throw platform::SettingsError(path, "expected name,server path: " + line);
        // The comma check comes first, so a malformed line past the 31st still throws even though
        // it would not be kept.
        if (static_cast<int>(table.size()) < kMaxInterfaces)
            table.push_back({line.left(comma), line.mid(comma + 1).left(kMaxServerPathLength)});
    }
    return table;
}

void writeInterfaceTable(const QString &dataFolder, const std::vector<RotorInterface> &table)
{
    QStringList lines;
    for (const RotorInterface &entry : table)
        lines << entry.name + "," + entry.serverPath;
    platform::SettingsWriter writer(QDir(dataFolder).filePath(kInterfaceTableFile));
    writer.list(lines);
    writer.commit();
}

const std::vector<QString> &builtInInterfaceNames()
{
    static const std::vector<QString> names{"ARS",         "HalloRotor", "WinRotor",      "EGIS",
                                            "FODTrack",    "KCTTracker", "Labjack",       "RifPC",
                                            "SAEBRTrackBox", "SatEl",    "GS-233 u. Kompatible", "Qubra",
                                            "IF-100"};
    return names;
}

bool selectsNoServer(const QString &name)
{
    return name == "DDE" || name == "None" || name == "WinRotorPlus";
}

bool isAbsoluteServerPath(const QString &path)
{
    return path.contains(':') || path.startsWith('/') || path.startsWith('\\');
}

QString fullServerPath(const QString &serverPath, const QString &programFolder)
{
    if (isAbsoluteServerPath(serverPath))
        return platform::withForwardSlashes(serverPath);
    QString folder = platform::withForwardSlashes(programFolder);
    // The separator is added only when missing: folder "C:/Prog" and path "Servers\ars" give
    // "C:/Prog/Servers/ars".
    if (!folder.endsWith('/'))
        folder += '/';
    return folder + platform::withForwardSlashes(serverPath);
}

QString serverFileName(const QString &serverPath)
{
    const QString path = platform::withForwardSlashes(serverPath);
    // Without any separator lastIndexOf gives -1, so the whole path is returned as the file name.
    return path.mid(path.lastIndexOf('/') + 1);
}

QString serverFolder(const QString &fullPath)
{
    const QString path = platform::withForwardSlashes(fullPath);
    // Without any separator the folder is empty, and "Srv/ars" gives "Srv/".
    return path.left(path.lastIndexOf('/') + 1);
}

bool isArsServer(const QString &serverPath)
{
    const QString name = serverFileName(serverPath).toLower();
    // The name is compared as stored after lowercasing, so an entry must carry exactly "arswin" or
    // "arswin32" as its last part.
    return name == "arswin" || name == "arswin32";
}

std::vector<RotorInterface> hintEntries(const std::vector<RotorInterface> &table)
{
    // The first table entry never appears among the hints.
    constexpr std::size_t kMaxHints = 22;
    if (table.size() < 2)
        return {};
    // With 30 entries end is 23, giving entries 1 to 22; with exactly 2 entries only the second is
    // returned.
    const std::size_t end = std::min(table.size(), kMaxHints + 1);
    return {table.begin() + 1, table.begin() + static_cast<std::ptrdiff_t>(end)};
}

QString readmePath(const RotorInterface &entry, const QString &programFolder)
{
    const QString file = "Readme(" + entry.name + ").txt";
    // An absolute server path says nothing about the program folder, so its readme is looked for
    // in a subfolder named after the entry; a relative one keeps the readme beside its server
    // program.
    if (isAbsoluteServerPath(entry.serverPath))
        return QDir(programFolder).filePath(entry.name + "/" + file);
    return serverFolder(fullServerPath(entry.serverPath, programFolder)) + file;
}

QString readServerPath(const QString &dataFolder)
{
    platform::SettingsReader reader(QDir(dataFolder).filePath(kServerPathFile));
    return reader.text();
}

void writeServerPath(const QString &dataFolder, const QString &fullPath)
{
    platform::SettingsWriter(QDir(dataFolder).filePath(kServerPathFile)).text(fullPath).commit();
}

int readInterfaceIndex(const QString &dataFolder)
{
    platform::SettingsReader reader(QDir(dataFolder).filePath(kInterfaceIndexFile));
    return reader.integer();
}

void writeInterfaceIndex(const QString &dataFolder, int index)
{
    platform::SettingsWriter(QDir(dataFolder).filePath(kInterfaceIndexFile)).integer(index).commit();
}

} // namespace velkora::rotor
