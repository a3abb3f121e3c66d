/*
 * Turns OMM key/value records into ElementSets for the table. readOmm runs one of the form readers
 * with a sink. The sink refuses the whole file when a record lacks a required key, and otherwise
 * calls addSatellite. addSatellite converts the record through elementSetOf, which uses Reader for
 * numbers and parseOmmEpoch for the epoch. A value that cannot be read, or an ephemeris type other
 * than 0, leaves out only that satellite and adds a problem note. A reader error or a refusal
 * clears the table.
 */
#include "orbit/OmmRecord.h"

#include "orbit/CatalogueNumber.h"
#include "orbit/ElementFields.h"
#include "orbit/ElementTable.h"
#include "orbit/OrbitMath.h"
#include "orbit/TextLines.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace velkora::orbit {

// The sink in readOmm checks for these keys. Reader also uses the list to decide whether an empty
// value is a failure or simply absent.
const std::vector<std::string_view> kRequiredOmmKeys{
    "OBJECT_NAME", "NORAD_CAT_ID",   "EPOCH",          "MEAN_MOTION", "ECCENTRICITY",
    "INCLINATION", "RA_OF_ASC_NODE", "ARG_OF_PERICENTER", "MEAN_ANOMALY"};

// This is a linear search that returns the first match. The pointer points into fields and is
// invalidated when fields grows.
const std::string *OmmRecord::value(std::string_view key) const
{
    for (const auto &[k, v] : fields)
        if (k == key)
            return &v;
    return nullptr;
}

// An existing key is overwritten in place; a new key is appended, which keeps the keys in order of
// first appearance.
void OmmRecord::set(std::string key, std::string value)
{
    for (auto &[k, v] : fields)
        if (k == key) {
            v = std::move(value);
            return;
        }
    fields.emplace_back(std::move(key), std::move(value));
}

namespace {

// This is the Gregorian rule: 1900 is not a leap year, while 2000 and 2024 are.
bool isLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Reads exactly count digits starting at from. It gives nothing when the text is too short or
// holds a non-digit; for example, digits("2024-061", 0, 4) gives 2024.
std::optional<int> digits(std::string_view text, std::size_t from, std::size_t count)
{
    if (from + count > text.size())
        return std::nullopt;
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// Day of the year (1 = January 1) of a calendar date; nothing for no such date.
std::optional<int> dayOfYear(int year, int month, int day)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1)
        return std::nullopt;
    const int inMonth = kDays[month - 1] + (month == 2 && isLeap(year) ? 1 : 0);
    if (day > inMonth)
        return std::nullopt;
    int before = 0;
    // For example, 2024-03-01 gives 31 + 29 + 1 = 61.
    for (int m = 1; m < month; ++m)
        before += kDays[m - 1] + (m == 2 && isLeap(year) ? 1 : 0);
    return before + day;
}

bool isRequired(std::string_view key)
{
    return std::find(kRequiredOmmKeys.begin(), kRequiredOmmKeys.end(), key) != kRequiredOmmKeys.end();
}

// failedKey holds the key of the most recent failure, and later failures overwrite it.
struct Reader {
    const OmmRecord &record;
    std::string failedKey;

    // An optional key left out or empty counts as absent; a required one must have a value.
    double real(std::string_view key, double absent = 0)
    {
        const std::string *text = record.value(key);
        if (!text || text->empty()) {
            if (isRequired(key))
                failedKey = key;
            return absent;
        }
        const auto value = parseReal(trimBlanks(*text));
        if (!value)
            failedKey = key;
        // An unreadable value returns 0, with the key marked as failed.
        return value.value_or(0);
    }
    std::optional<std::uint64_t> whole(std::string_view key)
    {
        const std::string *text = record.value(key);
        if (!text || text->empty()) {
            if (!isRequired(key))
                return 0;
            failedKey = key;
            return std::nullopt;
        }
        // Whole numbers that a double holds exactly; beyond that a cast has no meaning.
        constexpr double kLargestWhole = 9007199254740992.0; // 2^53
        const auto value = parseReal(trimBlanks(*text));
        // Negative, fractional or over-2^53 values are rejected rather than cast.
        if (!value || *value < 0 || *value > kLargestWhole || *value != std::floor(*value)) {
            failedKey = key;
            return std::nullopt;
        }
        return static_cast<std::uint64_t>(*value);
    }
};

std::optional<ElementSet> elementSetOf(const OmmRecord &record, std::string &failedKey)
{
    Reader read{record, {}};
    ElementSet set;
    RawElements &raw = set.raw;
    // readOmm's sink checks that EPOCH is present before addSatellite gets here, so the pointer is
    // not null on that path.
    const auto epoch = parseOmmEpoch(*record.value("EPOCH"));
    if (!epoch) {
        failedKey = "EPOCH";
        return std::nullopt;
    }
    raw.epoch = epoch->yyddd;
    raw.epochCentury = epoch->century;
    raw.meanMotion = read.real("MEAN_MOTION");
    raw.eccentricity = read.real("ECCENTRICITY");
    raw.inclination = read.real("INCLINATION");
    raw.raan = read.real("RA_OF_ASC_NODE");
    raw.argPerigee = read.real("ARG_OF_PERICENTER");
    raw.meanAnomaly = read.real("MEAN_ANOMALY");
    // The exponent is folded into the value: taken as given, not rounded to five digits.
    raw.bstarMantissa = read.real("BSTAR");
    raw.ndot2 = read.real("MEAN_MOTION_DOT");
    raw.nddot6Mantissa = read.real("MEAN_MOTION_DDOT");
    raw.revolution = read.real("REV_AT_EPOCH");
    const auto number = read.whole("NORAD_CAT_ID");
    const auto elementSetNumber = read.whole("ELEMENT_SET_NO");
    // Every field is read first, so that a single failedKey check covers them all.
    if (number && *number > kMaxCatalogueNumber)
        read.failedKey = "NORAD_CAT_ID";
    if (!read.failedKey.empty()) {
        failedKey = read.failedKey;
        return std::nullopt;
    }
    // whole returns nothing only after it has set failedKey, so both optionals hold values here.
    set.catalogueNumber = static_cast<std::uint32_t>(*number);
    set.catalogueField = catalogueField(set.catalogueNumber);
    // Only three digits are kept: 1234 becomes 234.
    raw.elementSetNumber = static_cast<int>(*elementSetNumber % 1000);
    set.elementSetNumber = threeDigits(raw.elementSetNumber);
    if (const std::string *id = record.value("OBJECT_ID"))
        set.designator = designatorOfObjectId(*id);
    return set;
}

} // namespace

std::optional<OmmEpoch> parseOmmEpoch(std::string_view text)
{
    text = trimBlanks(text);
    if (!text.empty() && (text.back() == 'Z' || text.back() == 'z'))
        text.remove_suffix(1);
    const auto year = digits(text, 0, 4);
    // A length of 8 is the shortest accepted form, "YYYY-DDD".
    if (!year || *year < 1900 || text.size() < 8 || text[4] != '-')
        return std::nullopt;
    std::optional<int> day;
    std::size_t time = 0;
    // A '-' at index 7 marks a calendar date "YYYY-MM-DD"; otherwise the text is read as a
    // day-of-year "YYYY-DDD".
    if (text.size() >= 10 && text[7] == '-') {
        const auto month = digits(text, 5, 2), dayOfMonth = digits(text, 8, 2);
        day = month && dayOfMonth ? dayOfYear(*year, *month, *dayOfMonth) : std::nullopt;
        time = 10;
    } else {
        day = digits(text, 5, 3);
        if (day && (*day < 1 || *day > (isLeap(*year) ? 366 : 365)))
            day.reset();
        time = 8;
    }
    if (!day)
        return std::nullopt;
    // Nanoseconds of the day, exactly.
    std::uint64_t nanoseconds = 0;
    if (time < text.size()) {
        if (text[time] != 'T' && text[time] != 't')
            return std::nullopt;
        // The hours, minutes and seconds sit at offsets 1, 4 and 7 after the 'T', and a second of
        // 60 is let through.
        const auto h = digits(text, time + 1, 2), m = digits(text, time + 4, 2), s = digits(text, time + 7, 2);
        if (!h || !m || !s || text[time + 3] != ':' || text[time + 6] != ':' || *h > 23 || *m > 59 || *s > 60)
            return std::nullopt;
        nanoseconds = ((*h * 60ULL + *m) * 60 + *s) * 1000000000ULL;
        std::size_t i = time + 9;
        if (i < text.size()) {
            // Only a '.' followed by at least one digit may follow the seconds.
            if (text[i] != '.' || i + 1 == text.size())
                return std::nullopt;
            // The first fractional digit is worth 10^8 ns. From the tenth digit on, scale is 0:
            // the digits are still checked but add nothing.
            std::uint64_t scale = 100000000;
            for (++i; i < text.size(); ++i, scale /= 10) {
                if (text[i] < '0' || text[i] > '9')
                    return std::nullopt;
                nanoseconds += static_cast<std::uint64_t>(text[i] - '0') * scale; // beyond 1 ns: scale 0
            }
        }
    }
    // The day's fraction as decimal digits by long division, then read as the
    // two-line epoch field is read.
    constexpr std::uint64_t kNanosecondsPerDay = 86400ULL * 1000000000ULL;
    // For 2024 day 61 this makes "24061.". A year such as 2005 with day 5 gives "5005.", which
    // still reads as 5005.
    std::string value = std::to_string(*year % 100 * 1000 + *day) + ".";
    std::uint64_t rest = nanoseconds;
    // Noon gives 43200e9 ns; times ten, divided by 86400e9, that is digit 5 with remainder 0, so
    // the value is "24061.5000...". rest stays below 8.64e14, so nothing overflows.
    for (int k = 0; k < 20; ++k) {
        rest *= 10;
        value += static_cast<char>('0' + rest / kNanosecondsPerDay);
        rest %= kNanosecondsPerDay;
    }
    const auto yyddd = parseReal(value);
    if (!yyddd)
        return std::nullopt;
    // The century is the year with its last two digits removed: 2024 gives 2000.
    return OmmEpoch{*yyddd, *year - *year % 100};
}

std::string designatorOfObjectId(std::string_view objectId)
{
    objectId = trimBlanks(objectId);
    // "1998-067A" gives "98" + "067A" = "98067A", and substr takes at most six characters after
    // the dash. Any other form keeps its first 8 characters.
    if (objectId.size() >= 9 && objectId[4] == '-' && digits(objectId, 0, 4) && digits(objectId, 5, 3))
        return std::string(objectId.substr(2, 2)) + std::string(objectId.substr(5, 6));
    return std::string(objectId.substr(0, 8));
}

namespace {

void addSatellite(const OmmRecord &record, ElementTable &table, const SatelliteNamer &naming)
{
    const std::string name(trimBlanks(*record.value("OBJECT_NAME")));
    // A type that cannot be parsed compares unequal to 0.0 as well, so it is also left out.
    if (const std::string *type = record.value("EPHEMERIS_TYPE");
        type && !type->empty() && parseReal(trimBlanks(*type)) != 0.0) {
        table.addProblem(record.where + ": " + name + " has ephemeris type " + *type + ", not SGP4 (0); it is left out");
        return;
    }
    std::string failedKey;
    std::optional<ElementSet> set = elementSetOf(record, failedKey);
    if (!set) {
        table.addProblem(record.where + ": " + name + ": the value of " + failedKey + " cannot be read; it is left out");
        return;
    }
    const NamingRequest request{name, set->catalogueField, set->designator, true};
    std::string listed = naming ? naming(request) : name;
    // An empty name from the namer drops the satellite with no problem note.
    if (listed.empty())
        return;
    // The set's name is cut to kMaxNameLength, while the table receives the full listed name.
    set->name = listed.substr(0, kMaxNameLength);
    table.append(std::move(*set), std::move(listed));
}

} // namespace

void readOmm(OmmReader reader, std::string_view text, ElementTable &table, const SatelliteNamer &naming)
{
    table.clear();
    text = withoutByteOrderMark(text);
    // A set takes some 150 bytes in the smallest form.
    table.reserve(text.size() / 150);
    std::string refusal;
    // The sink's false return stops the reader at the first record that lacks a required key.
    const std::string error = reader(text, [&](const OmmRecord &record) {
        for (std::string_view key : kRequiredOmmKeys)
            if (!record.value(key)) {
                refusal = record.where + ": the key " + std::string(key) + " is missing";
                return false;
            }
        addSatellite(record, table, naming);
        return true;
    });
    // Either kind of failure clears the table, throwing away the satellites read so far, and
    // leaves one problem in their place.
    if (!error.empty() || !refusal.empty()) {
        table.clear();
        table.addProblem((error.empty() ? refusal : error) + "; nothing is read");
    }
}

} // namespace velkora::orbit
