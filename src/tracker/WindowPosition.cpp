#include "tracker/WindowPosition.h"

#include "platform/SettingsFile.h"

namespace velkora::tracker {

WindowPosition WindowPosition::read(const QString &dataFolder)
{
    platform::SettingsReader r(dataFolder + kFileName);
    WindowPosition p;
    p.top = r.integer();
    p.left = r.integer();
    p.kept1 = r.integer();
    p.kept2 = r.integer();
    return p;
}

void WindowPosition::write(const QString &dataFolder) const
{
    platform::SettingsWriter(dataFolder + kFileName).integer(top).integer(left).integer(kept1).integer(kept2).commit();
}

} // namespace velkora::tracker
