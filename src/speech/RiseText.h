#pragma once
// What is said when a satellite rises.

#include <QString>

namespace velkora::speech {

// A name shorter than 6 characters gets a blank after its first character, so
// "SO50" is spoken as "S O50" rather than as a word; an empty name stays empty.
QString spokenName(const QString &name);

// "Satellite " + spoken name + " rising!"
QString riseText(const QString &name);

} // namespace velkora::speech
