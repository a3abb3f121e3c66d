#include "orbit/OmmForms.h"

#include <QByteArray>
#include <QXmlStreamReader>

namespace velkora::orbit {

OmmDocument readOmmXml(std::string_view text)
{
    OmmDocument document;
    QXmlStreamReader xml(QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size())));
    OmmRecord record;
    bool inOmm = false;
    QString content;
    bool leaf = false; // the open element has no child elements so far
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            if (xml.name().compare(QLatin1String("omm"), Qt::CaseInsensitive) == 0) {
                inOmm = true;
                record = OmmRecord{};
                record.where = "line " + std::to_string(xml.lineNumber());
            }
            content.clear();
            leaf = true;
            break;
        case QXmlStreamReader::Characters:
            if (leaf)
                content += xml.text();
            break;
        case QXmlStreamReader::EndElement:
            if (xml.name().compare(QLatin1String("omm"), Qt::CaseInsensitive) == 0 && inOmm) {
                document.records.push_back(std::move(record));
                inOmm = false;
            } else if (inOmm && leaf) {
                record.set(xml.name().toString().toUpper().toStdString(), content.trimmed().toStdString());
            }
            leaf = false;
            break;
        default: break;
        }
    }
    if (xml.hasError()) {
        document.records.clear();
        document.error = "line " + std::to_string(xml.lineNumber()) + ", column "
                         + std::to_string(xml.columnNumber()) + ": not well-formed XML ("
                         + xml.errorString().toStdString() + ")";
    }
    return document;
}

} // namespace velkora::orbit
