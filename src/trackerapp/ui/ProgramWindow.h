#pragma once
// What the program entry needs of a main window, whichever edition's it is:
// any window class built from the tracker, the dialog service and the
// shutdown hooks that can tick, show the session and quit.

#include "platform/DialogService.h"
#include "tracker/Shutdown.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace velkora::trackerapp {

class TrackerApp;

class ProgramWindow {
public:
    virtual ~ProgramWindow() = default;

    virtual QWidget &widget() = 0;
    // Shows what start-up loaded.
    virtual void showSession() = 0;
    // The file dialog of start-up when the group's element file is missing.
    virtual QString pickSourceFile() = 0;
    virtual void setTickRunning(bool running) = 0;
    virtual void tick() = 0;
    // "&Quit": the orderly shutdown.
    virtual void quit() = 0;
};

// Builds the main window once start-up has created the tracker; it may throw
// platform::SettingsError for a settings file it reads.
using ProgramWindowFactory = std::function<std::unique_ptr<ProgramWindow>(
    TrackerApp &tracker, platform::DialogService &dialogs, tracker::ShutdownHooks shutdownHooks)>;

template <typename Window>
class ProgramWindowOf : public ProgramWindow {
public:
    ProgramWindowOf(TrackerApp &tracker, platform::DialogService &dialogs, tracker::ShutdownHooks shutdownHooks)
        : m_window(tracker, dialogs, std::move(shutdownHooks))
    {
    }

    QWidget &widget() override { return m_window; }
    void showSession() override { m_window.showSession(); }
    QString pickSourceFile() override { return m_window.pickSourceFile(); }
    void setTickRunning(bool running) override { m_window.setTickRunning(running); }
    void tick() override { m_window.tick(); }
    void quit() override { m_window.quit(); }

private:
    Window m_window;
};

template <typename Window>
ProgramWindowFactory programWindowFactory()
{
    return [](TrackerApp &tracker, platform::DialogService &dialogs, tracker::ShutdownHooks shutdownHooks) {
        return std::unique_ptr<ProgramWindow>(
            std::make_unique<ProgramWindowOf<Window>>(tracker, dialogs, std::move(shutdownHooks)));
    };
}

} // namespace velkora::trackerapp
