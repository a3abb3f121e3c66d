#include "catalogue/download/DownloadFileName.h"

#include <QRegularExpression>
#include <QUrlQuery>

namespace velkora::catalogue {

namespace {

QString lastPart(const QString &path)
{
    const qsizetype cut = std::max(path.lastIndexOf('/'), path.lastIndexOf('\\'));
    return path.mid(cut + 1);
}

// A query's value as part of a file name: only letters, digits, ".", "_" and
// "-", and no "." or "-" in front (a hidden file, an option to a command).
QString shellSafe(QString text)
{
    static const QRegularExpression unsafe("[^A-Za-z0-9._-]"), front("^[.-]+");
    return text.replace(unsafe, "_").replace(front, "_");
}

// The element service's formats; its two-line forms are the usual .txt files.
QString extensionOfFormat(const QString &format)
{
    const QString f = format.toLower();
    if (f.isEmpty() || f == "tle" || f == "2le" || f == "3le")
        return "txt";
    if (f == "json-pretty")
        return "json";
    return shellSafe(f);
}

} // namespace

std::optional<QString> downloadFileName(const QString &address)
{
    QString path = address.left(address.indexOf('#'));
    QString name;
    if (const qsizetype question = path.indexOf('?'); question >= 0) {
        const QUrlQuery query(path.mid(question + 1));
        path.truncate(question);
        QString group, format;
        for (const auto &[key, value] : query.queryItems(QUrl::FullyDecoded)) {
            if (key.compare("GROUP", Qt::CaseInsensitive) == 0)
                group = value;
            else if (key.compare("FORMAT", Qt::CaseInsensitive) == 0)
                format = value;
        }
        if (!group.isEmpty())
            name = shellSafe(group) + "." + extensionOfFormat(format);
    }
    if (name.isEmpty())
        name = lastPart(path);
    if (name.isEmpty() || name == "." || name == "..")
        return std::nullopt;
    return name;
}

QString downloadTarget(const QString &settingsRoot, const QString &fileName)
{
    return settingsRoot + kDownloadFolder + fileName;
}

} // namespace velkora::catalogue
