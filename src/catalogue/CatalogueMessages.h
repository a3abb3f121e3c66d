#pragma once
// The catalogue dialogs' fixed texts: captions, labels and messages.

#include <QString>

#include <string>
#include <vector>

namespace velkora::catalogue::messages {

QString windowTitle(const QString &group);
QString chosenGroup(const QString &group);
QString sourcePath(const QString &folder);
QString fileDate(const QString &dateTime);
QString noElementSets(const QString &fileName);
// What reading an element file left out, in one message; empty when nothing was.
QString elementFileProblems(const QString &fileName, const std::vector<std::string> &problems);
QString tooManySatellites();

QString groupFileMissing(const QString &group);
// An edition's own group list file (e.g. "Standard.Mor") that is missing.
QString listFileMissing(const QString &fileName);
QString sourceFileMissing(const QString &group);
QString sourceFileNotOpened();
QString noSelectedSatelliteInSource();
QString standardNotRemovable();
QString confirmRemoval();
QString tooManyGroups();
QString activeGroupNotRemovable();
QString groupExists(const QString &group);
QString invalidGroupName();

QString restartRequired();
QString sortHelp();
QString invalidIdentification();

} // namespace velkora::catalogue::messages
