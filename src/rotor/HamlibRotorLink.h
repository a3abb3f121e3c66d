#pragma once
// The rotor behind Hamlib's network daemon rotctld, chosen by the line
// "hamlib://HOST:PORT" in RotorServer.SQF in place of a server program: each
// rotor command becomes a set-position request, the actual position is asked
// once a tick, and at quit the rotor is stopped. A daemon that went away is
// tried again by itself.

#include "platform/hamlib/HamlibSession.h"
#include "rotor/CommandAngles.h"

#include <functional>
#include <optional>

namespace velkora::rotor {

inline constexpr const char *kHamlibScheme = "hamlib://";
inline constexpr const char *kHamlibInterfaceName = "Hamlib (network)";
inline constexpr const char *kHamlibDefaultPath = "hamlib://localhost:4533";

// The daemon's address of a "hamlib://HOST:PORT" server path; nothing for a server program's path.
std::optional<platform::hamlib::Address> hamlibRotorAddress(const QString &serverPath);
// What is wrong with a "hamlib://" server path that names no daemon (no port,
// say); empty for a good one and for a server program's path.
QString hamlibRotorAddressProblem(const QString &serverPath);

class HamlibRotorLink {
public:
    // The daemon answers at once; a reply that takes longer counts as missing.
    static constexpr int kReplyWaitMs = 100;
    using Report = std::function<void(const QString &text)>;

    // lost: no connection (could not connect, broke or went silent); rotor
    // control is to go off, and the daemon is tried again every few seconds.
    // rejoined: a lost daemon answers again, with the line that says so.
    HamlibRotorLink(const platform::hamlib::Address &address, Report lost, Report rejoined);

    // Connects; false when the daemon cannot be reached (told through lost).
    bool start();
    bool connected() const { return m_session.isOpen(); }
    void sendAngles(double azimuth, double elevation, int decimals);
    // Asks the daemon where the rotor stands now.
    void poll();
    // Stops the rotor and lets go of the daemon.
    void close();
    const std::optional<RotorTarget> &actualPosition() const { return m_actual; }

private:
    Report m_lost, m_rejoined;
    std::optional<RotorTarget> m_actual;
    platform::hamlib::Session m_session; // last: its report uses the members above
};

} // namespace velkora::rotor
