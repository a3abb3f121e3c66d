#pragma once
// Menus whose entries come from a settings file. They are filled each time
// they open, so edits to the file show without a restart; a bad file shows
// its message as a disabled entry.

#include "platform/SettingsFile.h"

#include <QMenu>

namespace velkora::tracker {
struct TrackerSession;
}

namespace velkora::trackerapp {

template <typename Fill>
void fillOnShow(QMenu *menu, QObject *owner, Fill fill)
{
    QObject::connect(menu, &QMenu::aboutToShow, owner, [menu, fill] {
        menu->clear();
        try {
            fill(menu);
        } catch (const platform::SettingsError &e) {
            menu->addAction(QString::fromStdString(e.what()))->setEnabled(false);
        }
    });
}

// The "&Programs" menu: the edition's programs file, each program started in
// the program folder.
void fillProgramsOnShow(QMenu *menu, QObject *owner, const tracker::TrackerSession &session);

} // namespace velkora::trackerapp
