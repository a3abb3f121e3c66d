#include "rotor/HamlibRotorLink.h"

namespace velkora::rotor {

namespace hl = platform::hamlib;

namespace {

// Two missed replies in a row: the daemon is gone (one slow answer is forgiven).
constexpr int kSilentRepliesLost = 2;

} // namespace

std::optional<hl::Address> hamlibRotorAddress(const QString &serverPath)
{
    const QString path = serverPath.trimmed();
    if (!path.startsWith(kHamlibScheme, Qt::CaseInsensitive))
        return std::nullopt;
    return hl::parseAddress(path.mid(QString(kHamlibScheme).size()));
}

HamlibRotorLink::HamlibRotorLink(const hl::Address &address, Report lost)
    : m_connection(address, kReplyWaitMs), m_lost(std::move(lost))
{
}

void HamlibRotorLink::lose(const QString &reason)
{
    m_connection.close();
    m_silentReplies = 0;
    m_actual.reset();
    if (m_lost)
        m_lost(QString("No connection to the Hamlib daemon rotctld at %1 (%2).\n"
                       "Rotor control is off; click the rotor label to try again.")
                   .arg(m_connection.address().text(), reason));
}

bool HamlibRotorLink::start()
{
    if (m_connection.isOpen())
        return true;
    if (m_connection.open())
        return true;
    lose(m_connection.errorText());
    return false;
}

std::optional<hl::Reply> HamlibRotorLink::command(const QString &name, const QStringList &arguments)
{
    if (!m_connection.isOpen())
        return std::nullopt;
    const hl::Exchange exchange = m_connection.request(name, arguments);
    switch (exchange.outcome) {
    case hl::Outcome::Broken: lose(m_connection.errorText()); return std::nullopt;
    case hl::Outcome::NoAnswer:
        if (++m_silentReplies >= kSilentRepliesLost)
            lose("no answer");
        return std::nullopt;
    case hl::Outcome::Malformed: m_silentReplies = 0; return std::nullopt;
    case hl::Outcome::Answered: break;
    }
    m_silentReplies = 0;
    return exchange.reply;
}

void HamlibRotorLink::sendAngles(double azimuth, double elevation, int decimals)
{
    command("set_pos", {QString::number(azimuth, 'f', decimals), QString::number(elevation, 'f', decimals)});
}

void HamlibRotorLink::poll()
{
    const auto reply = command("get_pos");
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
    command("stop");
    m_connection.close();
}

} // namespace velkora::rotor
