#pragma once
// The start time and step interval of the pass preview, as the start-time
// dialog holds them: six start fields in the clock's display zone and three
// interval fields, each moved by its arrows within a fixed range.

#include <QString>

#include <array>
#include <optional>

namespace velkora::preview {

enum class StartField { Day, Month, Year, Hour, Minute, Second, IntervalHours, IntervalMinutes, IntervalSeconds };
inline constexpr int kStartFieldCount = 9;

struct FieldRange {
    int low;
    int high;
};

FieldRange rangeOf(StartField field);

// The entered start converted to tracker time, or why it was refused.
struct StartTime {
    std::optional<double> trackerTime;
    QString refusal;
};

class PreviewStartTime {
public:
    // A zero interval steps by two minutes instead.
    static constexpr double kZeroIntervalDays = 2.0 / 1440;

    int value(StartField field) const { return m_values[index(field)]; }
    // Kept within the field's range, as a spin box keeps its value.
    void setValue(StartField field, int value);
    // One arrow click; stops at the ends of the range.
    void stepField(StartField field, int direction);
    // A blank and two digits; the year a blank and four digits.
    QString fieldText(StartField field) const;

    // The present in the display zone, seconds dropped, and a step that
    // suits the satellite's orbit.
    void fillPresent(double localCalendarDays, double displayShiftDays, double meanMotionRevPerDay);
    // Whether the fields have been filled with the present since the program started.
    bool filled() const { return m_filled; }
    // A choice by letter changes only the step: 15 minutes for high orbits, else 1.
    void setStepForLetterChoice(double meanMotionRevPerDay);

    double intervalDays() const;
    StartTime startTrackerTime() const;

    // "Start Time (U)" or "Start Time (L)".
    static QString caption(bool localTime);

private:
    static int index(StartField field) { return static_cast<int>(field); }
    void setInterval(int hours, int minutes, int seconds);

    std::array<int, kStartFieldCount> m_values{1, 1, 2000, 0, 0, 0, 0, 15, 0};
    bool m_filled = false;
};

} // namespace velkora::preview
