#include "tracker/Shutdown.h"

#include "platform/SettingsFile.h"

namespace velkora::tracker {

namespace {

template <typename Hook, typename... Args>
void call(const Hook &hook, Args &&...args)
{
    if (hook)
        hook(std::forward<Args>(args)...);
}

} // namespace

void runShutdown(TrackerSession &session, QuitPath path, bool changingConfiguration, const ShutdownHooks &hooks)
{
    session.state = SessionState::ShuttingDown;
    call(hooks.releaseRadio2);
    if (path == QuitPath::QuitMenu && !changingConfiguration) {
        try {
            session.windowPosition.write(session.folders.dataFolder);
        } catch (const platform::SettingsError &) {
            // The position is a comfort; failing to store it must not stop the quit.
        }
    }
    call(hooks.subToneOff);
    call(hooks.radioCloseDown, path);
    call(hooks.catOff);
    if (session.secondInstance)
        session.switches.forceSecondInstance();
    call(hooks.closeCatLink, session);
    call(hooks.closeRotorLink, session);
    session.state = SessionState::Ended;
}

} // namespace velkora::tracker
