/*
 * Checks the manual-input degree fields: one helper undoes a typed fraction mark, and the other
 * turns a field into whole degrees within 0..maximum.
 */
#include "rotorservers/DegreesInput.h"

namespace velkora::rotorservers {

bool takeFractionAway(QString &text)
{
    if (!text.contains('.') && !text.contains(','))
        return false;
    text.chop(1);
    return true;
}

std::optional<int> wholeDegrees(const QString &text, int maximum)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0;
    bool ok = false;
    const int value = trimmed.toInt(&ok);
    // For example, with maximum 90, " 45 " gives 45, while "91", "-3" or "4x" give nothing.
    if (!ok || value < 0 || value > maximum)
        return std::nullopt;
    return value;
}

} // namespace velkora::rotorservers
