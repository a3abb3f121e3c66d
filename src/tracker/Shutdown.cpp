/*
 * Runs the quit sequence over the session. It marks the session as shutting down, calls the
 * optional hooks in a fixed order with the window position stored between them, and then marks the
 * session ended.
 */
#include "tracker/Shutdown.h"

#include "platform/SettingsFile.h"

namespace velkora::tracker {

namespace {

template <typename Hook, typename... Args>
void call(const Hook &hook, Args &&...args)
{
    // An empty hook is skipped, so a caller sets only the steps that apply to it.
    if (hook)
        hook(std::forward<Args>(args)...);
}

} // namespace

void runShutdown(TrackerSession &session, QuitPath path, bool changingConfiguration, const ShutdownHooks &hooks)
{
    session.state = SessionState::ShuttingDown;
    call(hooks.releaseRadio2);
    const editions::EditionFiles &files = session.edition->files;
    // The position is written on "&Quit", or on a window close when the edition's files ask for
    // it, but never during a configuration change.
    if ((path == QuitPath::QuitMenu || files.positionAtWindowClose) && !changingConfiguration) {
        try {
            session.windowPosition.writeFile(session.folders.dataFolder + files.position);
        } catch (const platform::SettingsError &) {
            // The position is a comfort; failing to store it must not stop the quit.
        }
    }
    call(hooks.subToneOff);
    call(hooks.radioCloseDown, path);
    call(hooks.catOff);
    // The link hooks then get a session whose server switches are already off.
    if (session.secondInstance)
        session.switches.forceSecondInstance();
    call(hooks.closeCatLink, session);
    call(hooks.closeRotorLink, session);
    session.state = SessionState::Ended;
}

} // namespace velkora::tracker
