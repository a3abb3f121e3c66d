#pragma once
// Where the catalogue's files live: the group list, the group list files and
// the naming options in the data folder; the source file lists, the names
// list and the download folder "Kepler/" in the settings root. Both end with "/".

#include <QString>

namespace velkora::catalogue {

struct CatalogueFolders {
    QString dataFolder;
    QString settingsRoot;
    int configurationIndex = 0;  // 0..3, picks the source file list
};

} // namespace velkora::catalogue
