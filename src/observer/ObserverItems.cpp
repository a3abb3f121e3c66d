/*
 * Checks each edit of the six Observer Setup values and supplies their list names and help texts.
 * checkObserverEdit routes a typed text by item: the source mask only gets a length check, and the
 * locator goes to checkLocator. The other items first have commas turned into points and spaces
 * trimmed, then go to checkUtcOffset or checkNumber. Each check returns a verdict with the value
 * the item should hold, and a default EditCheck means refused. observerNumber turns an accepted
 * number text into a double.
 */
#include "observer/ObserverItems.h"

#include "platform/SettingsFile.h"

namespace velkora::observer {

namespace {

struct NumberRule {
    const char *lastCharacters; // allowed besides digits as the last character
    double minimum;
    double maximum;
};

// Altitude and latitude may end in '-' or '.', but longitude may end only in '.'. Every item other
// than altitude and longitude gets the latitude rule.
NumberRule numberRule(ObserverItem item)
{
    switch (item) {
    case ObserverItem::Altitude:
        return {"-.", -1000, 10000};
    case ObserverItem::Longitude:
        return {".", -180, 180};
    default:
        return {"-.", -90, 90};
    }
}

bool isPartialNumber(const QString &text)
{
    return text == "-" || text == "." || text == "-.";
}

// A text still being typed passes when it ends in an allowed character and its value is in range;
// a lone '-', '.' or '-.' counts as 0. For altitude, '-' gives 0 and passes, while '10001' parses
// but exceeds 10000 and is refused.
EditCheck checkNumber(ObserverItem item, const QString &text)
{
    const NumberRule rule = numberRule(item);
    const QChar last = text.back();
    if (!last.isDigit() && !QString(rule.lastCharacters).contains(last))
        return {};
    double value = 0;
    if (!isPartialNumber(text) && !platform::parseReal(text, value))
        return {};
    if (value < rule.minimum || value > rule.maximum)
        return {};
    return {EditVerdict::Accepted, text};
}

// Upper case, at most 6 characters, each of its kind: a locator still being typed passes.
EditCheck checkLocator(const QString &text)
{
    const QString locator = text.toUpper();
    if (locator.size() > 6)
        return {};
    // Positions 0-1 take A..R, 2-3 take digits and 4-5 take A..X. So 'jo40h' becomes 'JO40H' and
    // passes, while 'JS' is refused because S is past R.
    for (int i = 0; i < locator.size(); ++i) {
        const QChar c = locator[i];
        const bool ok = i < 2 ? (c >= 'A' && c <= 'R') : i < 4 ? (c >= '0' && c <= '9') : (c >= 'A' && c <= 'X');
        if (!ok)
            return {};
    }
    return {EditVerdict::Accepted, locator};
}

// Whole hours only: the station file accepts no other offset at start-up.
EditCheck checkUtcOffset(const QString &text)
{
    if (text.compare("auto", Qt::CaseInsensitive) == 0)
        return {EditVerdict::Accepted, text};
    bool ok = false;
    // A decimal such as '1,5', already turned into '1.5' by the caller, fails toInt and is
    // refused.
    const int hours = text.toInt(&ok);
    if (!ok || hours < -15 || hours > 15)
        return {};
    return {EditVerdict::Accepted, text};
}

} // namespace

EditCheck checkObserverEdit(ObserverItem item, const QString &typed)
{
    // The mask is taken untrimmed and without comma replacement, and it must have 1 to 12
    // characters.
    if (item == ObserverItem::SourceMask) {
        if (typed.isEmpty() || typed.size() >= 13)
            return {};
        return {EditVerdict::Accepted, typed};
    }
    const QString text = QString(typed).replace(',', '.').trimmed();
    if (item == ObserverItem::Locator)
        return text.isEmpty() ? EditCheck{} : checkLocator(text);
    if (text.isEmpty())
        return {EditVerdict::EmptyAsZero, "0"};
    if (item == ObserverItem::UtcOffset)
        return checkUtcOffset(text);
    return checkNumber(item, text);
}

double observerNumber(const QString &text)
{
    // The value starts at 0 and the result of parseReal is ignored, so the caller gets whatever
    // parseReal leaves in it.
    double value = 0;
    platform::parseReal(text, value);
    return value;
}

QString observerItemName(ObserverItem item)
{
    switch (item) {
    case ObserverItem::Altitude:
        return "Station altitude (meter)";
    case ObserverItem::Locator:
        return "Station grid locator";
    case ObserverItem::Longitude:
        return "Station longitude (-180..180)";
    case ObserverItem::Latitude:
        return "Station latitude (-90..90)";
    case ObserverItem::UtcOffset:
        return "UTC offset";
    case ObserverItem::SourceMask:
        return "Source file mask";
    }
    return {};
}

QString observerItemHelp(ObserverItem item)
{
    switch (item) {
    case ObserverItem::Altitude:
        return "Height of your antenna above sea level in metres (-1000 to 10000).\n"
               "A few metres more or less make no visible difference.";
    case ObserverItem::Locator:
        return "Your 6-character Maidenhead locator, e.g. JO40HB.\n"
               "Characters 1-2: A..R, 3-4: digits, 5-6: A..X.\n"
               "\"Locator > Degs.\" sets longitude and latitude to the centre of this sub-square.";
    case ObserverItem::Longitude:
        return "Your longitude in degrees, east positive, west negative (-180 to 180).\n"
               "Use a decimal point or comma, e.g. 8.63.\n"
               "\"Degs. > Locator\" computes the locator from longitude and latitude.";
    case ObserverItem::Latitude:
        return "Your latitude in degrees, north positive, south negative (-90 to 90).\n"
               "Use a decimal point or comma, e.g. 50.06.";
    case ObserverItem::UtcOffset:
        return "Difference between your local time and UTC in whole hours (-15 to 15),\n"
               "e.g. 1 for Central Europe in winter, -5 for New York.\n"
               "\"auto\" takes the offset of the PC's clock, summer time included.\n"
               "The clock of this dialog shows the time that results.";
    case ObserverItem::SourceMask:
        return "File mask offered when you open an element file, e.g. *.txt or *.*\n"
               "(at most 12 characters).";
    }
    return {};
}

} // namespace velkora::observer
