/*
 * Parses the JSON transmitter list into Transmitter records. The document must be an array of
 * objects, each read key by key through ObjectReader. Null and missing keys become empty text,
 * false or 0. A value of the wrong type or range throws ListFault. The first fault aborts the
 * whole list, and readTransmitterList returns it as one message with no transmitters.
 */
#include "frequencydata/TransmitterList.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <cmath>

namespace velkora::frequencydata {

namespace {

// Thrown inside the reader only; the message names the transmitter and the key.
struct ListFault {
    // Names the transmitter by its 1-based position, plus its uuid when that is text.
    QString message;
};

// Holds the object by reference, so it must not outlive the object it reads.
class ObjectReader {
public:
    ObjectReader(const QJsonObject &object, int number) : m_object(object), m_number(number) {}

    QString text(const char *key) const
    {
        const QJsonValue value = m_object.value(key);
        if (value.isNull() || value.isUndefined())
            return {};
        if (!value.isString())
            fail(key, "is not text");
        return value.toString();
    }

    bool flag(const char *key) const
    {
        const QJsonValue value = m_object.value(key);
        if (value.isNull() || value.isUndefined())
            return false;
        if (!value.isBool())
            fail(key, "is not true or false");
        return value.toBool();
    }

    // A whole number, 0 for null or a missing key.
    double number(const char *key) const
    {
        const QJsonValue value = m_object.value(key);
        if (value.isNull() || value.isUndefined())
            return 0;
        // Rejects text, booleans and infinities; JSON numbers arrive as double.
        if (!value.isDouble() || !std::isfinite(value.toDouble()))
            fail(key, "is not a number");
        return value.toDouble();
    }

    // Hz, 0 for null or a missing key.
    std::int64_t frequency(const char *key) const
    {
        const QJsonValue value = m_object.value(key);
        // Needed because number() would return 0 here, and 0 is below the lowest frequency, which
        // would fail.
        if (value.isNull() || value.isUndefined())
            return 0;
        const double hz = number(key);
        // A present frequency must lie within the bounds, so an explicit 0 fails rather than
        // meaning none. llround then rounds to the nearest Hz.
        if (hz < double(kLowestFrequencyHz) || hz > double(kHighestFrequencyHz))
            fail(key, QString("is %1 Hz, outside 1 MHz .. 300 GHz").arg(hz, 0, 'f', 0));
        return std::llround(hz);
    }

    std::uint32_t catalogueNumber(const char *key) const
    {
        const double value = number(key);
        // Fractional, negative or larger values fail; a null or missing number passes as 0.
        if (value < 0 || value > 999'999'999 || value != std::floor(value))
            fail(key, QString("is %1, not a catalogue number").arg(value, 0, 'g', 12));
        return std::uint32_t(value);
    }

    [[noreturn]] void fail(const char *key, const QString &what) const
    {
        QString who = QString("transmitter %1").arg(m_number);
        // The uuid is cut to 40 characters to keep the message short.
        if (const QJsonValue uuid = m_object.value("uuid"); uuid.isString())
            who += QString(" (%1)").arg(uuid.toString().left(40));
        throw ListFault{QString("%1: \"%2\" %3.").arg(who, key, what)};
    }

private:
    const QJsonObject &m_object;
    int m_number;
};

Transmitter readTransmitter(const QJsonObject &object, int number)
{
    const ObjectReader read(object, number);
    Transmitter t;
    t.uuid = read.text("uuid");
    t.description = read.text("description");
    t.alive = read.flag("alive");
    t.type = read.text("type");
    t.uplinkLowHz = read.frequency("uplink_low");
    t.uplinkHighHz = read.frequency("uplink_high");
    t.downlinkLowHz = read.frequency("downlink_low");
    t.downlinkHighHz = read.frequency("downlink_high");
    t.mode = read.text("mode");
    t.uplinkMode = read.text("uplink_mode");
    t.invert = read.flag("invert");
    // baud is read only to check its type; the value is discarded.
    read.number("baud");
    t.catalogueNumber = read.catalogueNumber("norad_cat_id");
    t.status = read.text("status");
    t.service = read.text("service");
    return t;
}

} // namespace

TransmitterList readTransmitterList(const QByteArray &json)
{
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parse);
    if (parse.error != QJsonParseError::NoError)
        return {{}, QString("The transmitter list is not JSON (%1 at byte %2).").arg(parse.errorString()).arg(parse.offset)};
    if (!document.isArray())
        return {{}, "The transmitter list is not a JSON list of transmitters."};
    TransmitterList list;
    const QJsonArray array = document.array();
    list.transmitters.reserve(std::size_t(array.size()));
    try {
        for (qsizetype i = 0; i < array.size(); ++i) {
            if (!array.at(i).isObject())
                throw ListFault{QString("transmitter %1 is not a JSON object.").arg(i + 1)};
            list.transmitters.push_back(readTransmitter(array.at(i).toObject(), int(i + 1)));
        }
    } catch (const ListFault &fault) {
        return {{}, "The transmitter list cannot be used: " + fault.message};
    }
    return list;
}

} // namespace velkora::frequencydata
