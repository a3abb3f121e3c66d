#include "orbit/OmmForms.h"

#include <QByteArray>
#include <QXmlStreamReader>

#include <cctype>

namespace velkora::orbit {

namespace {

bool isOmm(QStringView name)
{
    return name.compare(QLatin1String("omm"), Qt::CaseInsensitive) == 0;
}

// The message's structure around the keys; every other element inside an OMM is a key.
bool isContainer(QStringView name)
{
    for (const char *container : {"header", "body", "segment", "metadata", "data", "meanElements", "tleParameters",
                                  "spacecraftParameters", "covarianceMatrix", "userDefinedParameters"})
        if (name.compare(QLatin1String(container), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

std::string key(QStringView name)
{
    std::string text = name.toLatin1().toStdString();
    for (char &c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

std::string readOmmXml(std::string_view text, const OmmRecordSink &sink)
{
    QXmlStreamReader xml(QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size())));
    OmmRecord record;
    bool inOmm = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (isOmm(xml.name())) {
                inOmm = true;
                record.fields.clear();
                record.where = "line " + std::to_string(xml.lineNumber());
            } else if (inOmm && !isContainer(xml.name())) {
                // Element names are the OMM keys, in any namespace.
                std::string name = key(xml.name());
                record.set(std::move(name), xml.readElementText(QXmlStreamReader::IncludeChildElements)
                                                .trimmed()
                                                .toStdString());
            }
        } else if (token == QXmlStreamReader::EndElement && inOmm && isOmm(xml.name())) {
            inOmm = false;
            if (!sink(record))
                return {};
        }
    }
    if (!xml.hasError())
        return {};
    return "line " + std::to_string(xml.lineNumber()) + ", column " + std::to_string(xml.columnNumber())
           + ": not well-formed XML (" + xml.errorString().toStdString() + ")";
}

} // namespace velkora::orbit
