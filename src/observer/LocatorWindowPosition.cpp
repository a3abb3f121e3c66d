/*
 * Reads and writes the Observer 2 window's top and left as two integers of LocPos.SQF in the data
 * folder, top first both ways.
 */
#include "observer/LocatorWindowPosition.h"

#include "platform/SettingsFile.h"

namespace velkora::observer {

LocatorWindowPosition LocatorWindowPosition::read(const QString &dataFolder)
{
    platform::SettingsReader r(dataFolder + kFileName);
    LocatorWindowPosition p;
    p.top = r.integer();
    p.left = r.integer();
    return p;
}

void LocatorWindowPosition::write(const QString &dataFolder) const
{
    platform::SettingsWriter(dataFolder + kFileName).integer(top).integer(left).commit();
}

} // namespace velkora::observer
