/*
 * Reads and writes the four window-position integers in the order top, left and the two kept
 * values; read and write use readFile and writeFile with the folder plus SatPos.SQF.
 */
#include "tracker/WindowPosition.h"

#include "platform/SettingsFile.h"

namespace velkora::tracker {

WindowPosition WindowPosition::read(const QString &dataFolder)
{
    return readFile(dataFolder + kFileName);
}

void WindowPosition::write(const QString &dataFolder) const
{
    writeFile(dataFolder + kFileName);
}

WindowPosition WindowPosition::readFile(const QString &path)
{
    platform::SettingsReader r(path);
    WindowPosition p;
    p.top = r.integer();
    p.left = r.integer();
    p.kept1 = r.integer();
    p.kept2 = r.integer();
    return p;
}

void WindowPosition::writeFile(const QString &path) const
{
    platform::SettingsWriter(path).integer(top).integer(left).integer(kept1).integer(kept2).commit();
}

} // namespace velkora::tracker
