#pragma once
// The known rotor interfaces and their server programs (AlleServer.SQF):
// "name,server path" per line. A path with ":" or a leading "/" is absolute,
// any other is relative to the program folder; paths carry no ".exe".

#include <QString>

#include <vector>

namespace velkora::rotor {

struct RotorInterface {
    QString name;
    QString serverPath;
};

inline constexpr int kMaxInterfaces = 31;
inline constexpr int kMaxServerPathLength = 300;
inline constexpr const char *kInterfaceTableFile = "AlleServer.SQF";
inline constexpr const char *kInterfaceIndexFile = "RotorInterface.SQF";
inline constexpr const char *kServerPathFile = "RotorServer.SQF";

// Throws platform::SettingsError for a line without a comma. Lines past the
// 31st are left out; longer paths are cut to 300 characters.
std::vector<RotorInterface> readInterfaceTable(const QString &dataFolder);
void writeInterfaceTable(const QString &dataFolder, const std::vector<RotorInterface> &table);

// The names offered before the table is read.
const std::vector<QString> &builtInInterfaceNames();

// "DDE", "None" and "WinRotorPlus" start no server program.
bool selectsNoServer(const QString &name);
bool isAbsoluteServerPath(const QString &path);
// Program folder + relative path, or the absolute path; "\" read as "/".
QString fullServerPath(const QString &serverPath, const QString &programFolder);
// The file-name part (after the last separator), as stored.
QString serverFileName(const QString &serverPath);
// The folder part, ending with "/".
QString serverFolder(const QString &fullPath);
// The ARS program ("arswin" or "arswin32" in any case) speaks its own dialect.
bool isArsServer(const QString &serverPath);
// The entries of the "Hints [Rotor]" menu: the second to the last, at most 22.
std::vector<RotorInterface> hintEntries(const std::vector<RotorInterface> &table);
// Where the hint file "Readme(<name>).txt" of an entry is looked for.
QString readmePath(const RotorInterface &entry, const QString &programFolder);

// RotorServer.SQF and RotorInterface.SQF, one line each.
QString readServerPath(const QString &dataFolder);
void writeServerPath(const QString &dataFolder, const QString &fullPath);
int readInterfaceIndex(const QString &dataFolder);
void writeInterfaceIndex(const QString &dataFolder, int index);

} // namespace velkora::rotor
