/*
 * Connects rotor commands to a rotctld session: a server path is checked for the hamlib scheme,
 * angles become set_pos requests, get_pos replies become the actual position, and the session's
 * lost and rejoined reports are passed on as finished messages for the user.
 */
#include "rotor/HamlibRotorLink.h"

namespace velkora::rotor {

namespace hl = platform::hamlib;

std::optional<hl::Address> hamlibRotorAddress(const QString &serverPath)
{
    const QString path = serverPath.trimmed();
    if (!path.startsWith(kHamlibScheme, Qt::CaseInsensitive))
        return std::nullopt;
    return hl::parseAddress(path.mid(QString(kHamlibScheme).size()));
}

QString hamlibRotorAddressProblem(const QString &serverPath)
{
    const QString path = serverPath.trimmed();
    // Both a server program's path and a parsable daemon address give empty text, so only a hamlib
    // path without a usable HOST:PORT is reported.
    if (!path.startsWith(kHamlibScheme, Qt::CaseInsensitive) || hamlibRotorAddress(path))
        return {};
    return QString("The rotor address \"%1\" in RotorServer.SQF needs HOST:PORT of the Hamlib daemon rotctld, "
                   "as in \"%2\".\nRotor control is off.")
        .arg(path, kHamlibDefaultPath);
}

HamlibRotorLink::HamlibRotorLink(const hl::Address &address, Report lost, Report rejoined)
    : m_lost(std::move(lost)), m_rejoined(std::move(rejoined)),
      m_session(address, kReplyWaitMs, [this](const QString &reason) {
          // A lost daemon's last position is dropped, so actualPosition never shows a stale value
          // while the link is down.
          m_actual.reset();
          if (m_lost)
              m_lost(QString("No connection to the Hamlib daemon rotctld at %1 (%2).\n"
                             "Rotor control is off; the daemon is tried again every %3 seconds.")
                         .arg(m_session.address().text(), reason)
                         .arg(hl::Session::kRetrySeconds));
      })
{
    // The rejoined report is installed after the session exists, since the session's constructor
    // takes only the lost report.
    m_session.setRejoinedHandler([this] {
        if (m_rejoined)
            m_rejoined(QString("The Hamlib daemon rotctld at %1 answers again.").arg(m_session.address().text()));
    });
}

bool HamlibRotorLink::start() { return m_session.open(); }

void HamlibRotorLink::sendAngles(double azimuth, double elevation, int decimals)
{
    // QString::number always writes "." as separator, whatever the user's locale.
    m_session.request("set_pos", {QString::number(azimuth, 'f', decimals), QString::number(elevation, 'f', decimals)});
}

void HamlibRotorLink::poll()
{
    const auto reply = m_session.request("get_pos");
    // An error reply, a short reply or non-numeric values leave the previous position in place.
    if (!reply || !reply->ok() || reply->values.size() < 2)
        return;
    bool azimuthOk = false, elevationOk = false;
    const double azimuth = reply->values[0].toDouble(&azimuthOk);
    const double elevation = reply->values[1].toDouble(&elevationOk);
    if (azimuthOk && elevationOk)
        m_actual = RotorTarget{azimuth, elevation};
}

void HamlibRotorLink::close()
{
    // The rotor is told to stop while the session is still open, so it does not keep turning
    // toward the last target.
    m_session.request("stop");
    m_session.close();
}

} // namespace velkora::rotor
