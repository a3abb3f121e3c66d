#include "orbit/OmmForms.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace velkora::orbit {

namespace {

// Line and column of a byte offset, for the message of a parse error.
std::string position(std::string_view text, std::size_t offset)
{
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i, ++column)
        if (text[i] == '\n') {
            ++line;
            column = 0;
        }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Numbers keep every digit a double holds, so they read back as the same value.
std::optional<std::string> valueText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString().trimmed().toStdString();
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 17).toStdString();
    return std::nullopt;
}

} // namespace

OmmDocument readOmmJson(std::string_view text)
{
    OmmDocument document;
    QJsonParseError error;
    const QJsonDocument json =
        QJsonDocument::fromJson(QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size())), &error);
    if (error.error != QJsonParseError::NoError) {
        document.error = position(text, static_cast<std::size_t>(error.offset)) + ": not well-formed JSON ("
                         + error.errorString().toStdString() + ")";
        return document;
    }
    const QJsonArray objects = json.isArray() ? json.array() : QJsonArray{json.object()};
    int index = 0;
    for (const QJsonValue &entry : objects) {
        ++index;
        if (!entry.isObject())
            continue;
        OmmRecord record;
        record.where = "object " + std::to_string(index);
        const QJsonObject object = entry.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            if (const auto text = valueText(it.value()))
                record.set(it.key().toUpper().toStdString(), *text);
        document.records.push_back(std::move(record));
    }
    return document;
}

} // namespace velkora::orbit
