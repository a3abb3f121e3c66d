#pragma once
// The list line under the map: the main satellite's numbers and its pass, in
// the compact layout (window layout states 1 and 2) or the wide one.

#include "tracker/PassPrediction.h"
#include "tracker/StartSwitches.h"
#include "tracker/TrackState.h"

#include <QString>

namespace velkora::tracker {

enum class PassDisplay { AosLos, Countdown }; // "AL" / "Ct"

inline PassDisplay passDisplayOf(const StartSwitches &switches)
{
    return switches.countdownWithMap ? PassDisplay::Countdown : PassDisplay::AosLos;
}

QString listHeader(bool wide);
QString listLine(const TrackState &state, const PassData &pass, bool wide, PassDisplay display);
// The line of a main satellite whose orbit cannot be computed: "--" in every field.
QString uncomputableListLine(bool wide);

// Number pictures: "##0.0" one decimal, "####0" whole, "#00" at
// least two digits.
QString formatOneDecimal(double value);
QString formatWhole(double value, int minimumDigits = 1);

} // namespace velkora::tracker
