#include "platform/QuitSignals.h"

#include <atomic>
#include <csignal>
#include <iterator>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace velkora::platform {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
struct sigaction g_previous[std::size(kSignals)];

// The handler may only do what is safe inside a signal handler: it passes the
// signal's number through a pipe to the event loop (the self-pipe), or ends
// the process when a quit is already under way.
int g_pipe[2] = {-1, -1};
std::atomic<int> g_received{0};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void onSignal(int signal)
{
    if (g_received.fetch_add(1) > 0)
        _exit(128 + signal);
    const unsigned char number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &number, 1);
}

} // namespace

QuitSignals::QuitSignals(std::function<void(int)> onQuit) : m_onQuit(std::move(onQuit))
{
    if (g_pipe[0] >= 0)
        throw std::logic_error("QuitSignals exists already");
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::runtime_error("cannot create the signal pipe");
    g_received = 0;
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read);
    QObject::connect(m_notifier, &QSocketNotifier::activated, [this] { receive(); });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls resume: the programs' waits and writes need not expect EINTR.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        sigaction(kSignals[i], nullptr, &g_previous[i]);
        // A signal ignored from the start stays ignored (SIGHUP under nohup).
        if (g_previous[i].sa_handler != SIG_IGN)
            sigaction(kSignals[i], &action, nullptr);
    }
}

QuitSignals::~QuitSignals()
{
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        sigaction(kSignals[i], &g_previous[i], nullptr);
    delete m_notifier;
    for (int &fd : g_pipe) {
        ::close(fd);
        fd = -1;
    }
}

void QuitSignals::receive()
{
    unsigned char number = 0;
    if (::read(g_pipe[0], &number, 1) != 1 || m_quitting)
        return;
    m_quitting = true;
    m_notifier->setEnabled(false);
    m_onQuit(number);
}

} // namespace velkora::platform
