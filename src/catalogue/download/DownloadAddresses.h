#pragma once
// The download addresses: Celestrak.SQF in the settings root, one address a
// line. The user edits it with a text editor.

#include <QString>
#include <QStringList>

namespace velkora::catalogue {

inline constexpr const char *kAddressFile = "Celestrak.SQF";

// The addresses in file order, without ";" comment lines and blank lines.
// A missing or unreadable file gives an empty list, and its reason in problem.
QStringList readDownloadAddresses(const QString &settingsRoot, QString *problem = nullptr);

} // namespace velkora::catalogue
