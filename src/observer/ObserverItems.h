#pragma once
// The six station values of the Observer Setup dialog: their names, the
// check each edit passes, and the help text behind "Help".

#include <QString>

#include <array>

namespace velkora::observer {

// In list order; the SatIni.SQF lines are 1, 2, 3, 4, 13 and 14.
enum class ObserverItem { Altitude, Locator, Longitude, Latitude, UtcOffset, SourceMask };
inline constexpr std::array kObserverItems = {ObserverItem::Altitude,  ObserverItem::Locator,
                                              ObserverItem::Longitude, ObserverItem::Latitude,
                                              ObserverItem::UtcOffset, ObserverItem::SourceMask};

enum class EditVerdict {
    Accepted,
    EmptyAsZero, // an empty number field: the item takes "0", but the user is told to correct it
    Refused,     // the item keeps its previous value
};

struct EditCheck {
    EditVerdict verdict = EditVerdict::Refused;
    QString value; // what the item holds after an accepted or empty edit
};

// Checks one edit of the field: commas count as decimal points, the locator
// is upper-cased, and every value must lie in its item's range.
EditCheck checkObserverEdit(ObserverItem item, const QString &text);

// The number an accepted number text stands for; a lone "-" or "." still
// being typed counts as 0.
double observerNumber(const QString &text);

QString observerItemName(ObserverItem item);
QString observerItemHelp(ObserverItem item);

inline constexpr const char *kPleaseCorrect = "   please, correct!";

} // namespace velkora::observer
