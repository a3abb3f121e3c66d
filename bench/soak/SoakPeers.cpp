// The devices of a soak run on pseudo-terminals: an ICOM radio (CI-V address
// 60 hex) that answers like the tests' one, and a Qubra rotor interface that
// takes whatever the rotor server writes. Prints "radio PATH" and "rotor PATH"
// and serves until its standard input closes or it is told to stop.

#include "support/FakeIcomRadio.h"
#include "support/PtyPeer.h"

#include <csignal>
#include <cstdio>
#include <poll.h>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t g_stop = 0;

void stop(int) { g_stop = 1; }

} // namespace

int main()
{
    std::signal(SIGTERM, stop);
    std::signal(SIGINT, stop);
    velkora::testsupport::PtyPeer radioLine;
    velkora::testsupport::FakeIcomRadio radio(radioLine);
    radio.addRadio(0x60, 145800, 437800);
    velkora::testsupport::PtyPeer rotorLine; // a silent peer still takes every byte

    std::printf("radio %s\nrotor %s\n", qPrintable(radioLine.slavePath()), qPrintable(rotorLine.slavePath()));
    std::fflush(stdout);
    // Standard input closing (the script ended) stops the peers too.
    while (!g_stop) {
        pollfd input{STDIN_FILENO, POLLIN, 0};
        if (::poll(&input, 1, 500) > 0) {
            char byte;
            if (::read(STDIN_FILENO, &byte, 1) <= 0)
                break;
        }
    }
    return 0;
}
