#pragma once
// The file-open dialog behind an interface: a real one in the programs, a
// scripted one in tests.

#include <QString>

#include <vector>

namespace velkora::catalogue {

struct FileFilter {
    QString caption;  // e.g. "Kepler Files (*.txt)"
    QString mask;     // e.g. "*.txt"
};

class FileOpenDialog {
public:
    virtual ~FileOpenDialog() = default;
    // The chosen file's path, or empty when the user cancelled.
    virtual QString openFile(const QString &startFolder, const std::vector<FileFilter> &filters) = 0;
};

} // namespace velkora::catalogue
