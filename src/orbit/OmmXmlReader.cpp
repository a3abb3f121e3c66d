#include "orbit/OmmForms.h"

#include <QByteArray>
#include <QXmlStreamReader>

namespace velkora::orbit {

namespace {

bool isOmm(QStringView name)
{
    return name.compare(QLatin1String("omm"), Qt::CaseInsensitive) == 0;
}

} // namespace

std::string readOmmXml(std::string_view text, const OmmRecordSink &sink)
{
    QXmlStreamReader xml(QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size())));
    OmmRecord record;
    bool inOmm = false;
    QString content;
    bool leaf = false; // the open element has no child elements so far
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            if (isOmm(xml.name())) {
                inOmm = true;
                record.fields.clear();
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
            if (isOmm(xml.name()) && inOmm) {
                inOmm = false;
                if (!sink(record))
                    return {};
            } else if (inOmm && leaf) {
                // Element names are the OMM keys, in any namespace.
                record.set(xml.name().toString().toUpper().toStdString(), content.trimmed().toStdString());
            }
            leaf = false;
            break;
        default: break;
        }
    }
    if (!xml.hasError())
        return {};
    return "line " + std::to_string(xml.lineNumber()) + ", column " + std::to_string(xml.columnNumber())
           + ": not well-formed XML (" + xml.errorString().toStdString() + ")";
}

} // namespace velkora::orbit
