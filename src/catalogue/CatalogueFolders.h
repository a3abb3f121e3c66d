#pragma once
// Where the catalogue's files live: the group list, the group list files and
// the naming options in the data folder; the source file lists, the names
// list and the download folder "Kepler/" in the settings root. Both end with "/".
// The file names default to the tracker's; an edition keeps its own files.

#include <QString>

namespace velkora::catalogue {

struct CatalogueFolders {
    QString dataFolder;
    QString settingsRoot;
    int configurationIndex = 0;  // 0..3, picks the source file list
    QString groupList = "SatFiles.SQF";
    bool commentsBetweenGroupNames = false; // ";" lines passed over rather than ending the names
    QString groupFileExtension = ".Sat";
    // Empty: the configuration's SatSources file in the settings root; an
    // edition's own list lives in the data folder.
    QString sourceList;
};

} // namespace velkora::catalogue
