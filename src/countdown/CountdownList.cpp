/*
 * Turns countdown entries into the countdown window's lines. countdownLineText formats one entry:
 * its letter, a padded name, the remaining time and the pass's maximum elevation. countdownLines
 * orders the entries and marks those in a pass for highlighting. The order changes only when time
 * order is chosen and every entry has an event.
 */
#include "countdown/CountdownList.h"

#include "tracker/TrackerClock.h"
#include "tracker/TrackingList.h"

#include <algorithm>
#include <cmath>

namespace velkora::countdown {

namespace {

// Half a minute as a fraction of a day, since tracker times are in days.
constexpr double kHalfMinute = 30.0 / 86400;
constexpr int kNameWidth = 12;
constexpr int kShownNameLength = 10;

QString elevationText(double degrees)
{
    // Example: -3.4 rounds to -3 and prints "-03", 45.6 prints "46", and a value of 100 or more
    // keeps all its digits.
    const long rounded = std::lround(degrees);
    return QString(rounded < 0 ? "-" : "") + QString::number(std::labs(rounded)).rightJustified(2, '0');
}

} // namespace

QString countdownLineText(const CountdownEntry &entry, double now)
{
    const QString head = QString(tracker::letterChar(entry.letter)) + ' ';
    // Without an event the name is cut to 11 characters, so that the fixed tail takes the columns
    // of the time and the elevation.
    if (entry.event.state == CountdownState::None)
        return head + entry.name.leftJustified(kNameWidth - 1, ' ', true) + " ----- --";
    if (entry.event.state == CountdownState::Uncomputable)
        return head + entry.name.leftJustified(kNameWidth - 1, ' ', true) + " no orbit";
    // Example: a 13-character name keeps its first 10 characters plus "..", exactly the 12 columns
    // it is justified to.
    const QString name =
        entry.name.size() > kShownNameLength ? entry.name.left(kShownNameLength) + ".." : entry.name;
    // The added half minute rounds the remaining time to the nearest minute;
    // an event just passed shows 00:00 until the next recompute.
    const double remaining = std::max(0.0, entry.event.eventTime - now + kHalfMinute);
    return head + name.leftJustified(kNameWidth, ' ', true) + tracker::hoursMinutes(remaining) + "  " +
           elevationText(entry.event.maxElevation);
}

std::vector<CountdownLine> countdownLines(const std::vector<CountdownEntry> &entries, double now,
                                          bool sortByLetters)
{
    const auto hasNoEvent = [](const CountdownEntry &e) {
        return e.event.state == CountdownState::None || e.event.state == CountdownState::Uncomputable;
    };
    // Sorts pointers, so the entries stay untouched and stable_sort keeps letter order among
    // entries that compare equal.
    std::vector<const CountdownEntry *> order;
    for (const CountdownEntry &e : entries)
        order.push_back(&e);
    // A single entry without an event, None or Uncomputable, keeps the whole list in letter order.
    if (!sortByLetters && std::none_of(entries.begin(), entries.end(), hasNoEvent)) {
        // In a pass first, in letter order; then the waiting ones by their AOS.
        std::stable_sort(order.begin(), order.end(), [](const CountdownEntry *a, const CountdownEntry *b) {
            const bool aInPass = a->event.state == CountdownState::Los;
            const bool bInPass = b->event.state == CountdownState::Los;
            if (aInPass != bInPass)
                return aInPass;
            // Two entries in a pass compare equal and stay in letter order; waiting entries go by
            // their AOS time.
            return !aInPass && a->event.eventTime < b->event.eventTime;
        });
    }
    std::vector<CountdownLine> lines;
    for (const CountdownEntry *e : order)
        lines.push_back({countdownLineText(*e, now), e->event.state == CountdownState::Los});
    return lines;
}

} // namespace velkora::countdown
