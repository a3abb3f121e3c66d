#pragma once
// The system's requests to end a program (SIGTERM from a session or service
// manager, SIGINT from Ctrl+C, SIGHUP from a closed terminal) become one call
// on the event loop, so the program ends through its own quit path: settings
// written, radios and rotors switched off, links closed. A second signal
// while that quit runs ends the process at once.

#include <QSocketNotifier>

#include <functional>

namespace velkora::platform {

class QuitSignals {
public:
    // Takes over the three signals until destroyed; needs the application
    // object. onQuit runs once, on the event loop, with the signal's number.
    explicit QuitSignals(std::function<void(int signal)> onQuit);
    ~QuitSignals();
    QuitSignals(const QuitSignals &) = delete;
    QuitSignals &operator=(const QuitSignals &) = delete;

    // True once onQuit has run; code that starts an event loop of its own
    // after a nested loop may have run the quit checks this first.
    bool quitting() const { return m_quitting; }

private:
    void receive();

    std::function<void(int)> m_onQuit;
    QSocketNotifier *m_notifier = nullptr;
    bool m_quitting = false;
};

} // namespace velkora::platform
