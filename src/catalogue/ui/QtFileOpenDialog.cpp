#include "catalogue/ui/QtFileOpenDialog.h"

#include "catalogue/ElementFiles.h"

#include <QFileDialog>

namespace velkora::catalogue {

QString QtFileOpenDialog::openFile(const QString &startFolder, const std::vector<FileFilter> &filters)
{
    // Qt takes a filter's patterns from the parentheses of its caption.
    QStringList qtFilters;
    for (const FileFilter &filter : filters) {
        const QString caption = filter.caption.section('(', 0, 0).trimmed();
        qtFilters << caption + " (" + maskPatterns(filter.mask).join(' ') + ")";
    }
    return QFileDialog::getOpenFileName(m_parent, QString(), startFolder, qtFilters.join(";;"));
}

} // namespace velkora::catalogue
