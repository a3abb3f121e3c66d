/*
 * Builds the sentence spoken when a satellite rises, spacing out a short name so its first
 * character is said on its own.
 */
#include "speech/RiseText.h"

namespace velkora::speech {

QString spokenName(const QString &name)
{
    if (name.isEmpty() || name.size() >= 6)
        return name;
    return name.left(1) + " " + name.mid(1);
}

QString riseText(const QString &name)
{
    return "Satellite " + spokenName(name) + " rising!";
}

} // namespace velkora::speech
