/*
 * Fills the programs menu from the edition's programs file each time it opens. Each entry becomes
 * an action that starts the entry's path plus the platform suffix as a detached process in the
 * program folder.
 */
#include "trackerapp/ui/SettingsFileMenus.h"

#include "platform/UserFolders.h"
#include "tracker/TrackerSession.h"
#include "trackerapp/MenuFiles.h"

#include <QProcess>

namespace velkora::trackerapp {

void fillProgramsOnShow(QMenu *menu, QObject *owner, const tracker::TrackerSession &session)
{
    fillOnShow(menu, owner, [&session, owner](QMenu *programs) {
        const QString folder = session.folders.programFolder;
        for (const MenuEntry &entry : readProgramEntries(session.folders.dataFolder, session.edition->files.programs)) {
            const QString program = entry.path + platform::kProgramSuffix;
            programs->addAction(entry.caption, owner, [program, folder] { QProcess::startDetached(program, {}, folder); });
        }
    });
}

} // namespace velkora::trackerapp
