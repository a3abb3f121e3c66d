#include "catalogue/download/DownloadFileName.h"

namespace velkora::catalogue {

std::optional<QString> downloadFileName(const QString &address)
{
    const qsizetype cut = std::max(address.lastIndexOf('/'), address.lastIndexOf('\\'));
    const QString name = address.mid(cut + 1);
    if (name.isEmpty() || name == "." || name == "..")
        return std::nullopt;
    return name;
}

QString downloadTarget(const QString &settingsRoot, const QString &fileName)
{
    return settingsRoot + kDownloadFolder + fileName;
}

} // namespace velkora::catalogue
