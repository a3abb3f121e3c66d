/*
 * Turns the main satellite's elevation, given once per tick, into status texts to publish and the
 * rotor's LOS mark, comparing it with the elevation kept from the tick before.
 */
#include "tracker/PassStatus.h"

namespace velkora::tracker {

QStringList PassStatus::update(const QString &name, double e, double minimumElevation)
{
    QStringList published;
    if (name != m_lastName) {
        published << (e > minimumElevation ? name : standby(name));
        m_previousAos = m_previousLos = 0;
    }
    m_lastName = name;
    // Standby follows when the elevation goes from above zero last tick to below zero now, and the
    // LOS mark is set for the rotor.
    if (m_previousLos > 0 && e < 0) {
        published << standby(name);
        m_losMark = true;
    }
    if (m_previousAos < minimumElevation && minimumElevation < e)
        published << name;
    if (m_previousLos < minimumElevation)
        m_losMark = false;
    m_previousAos = m_previousLos = e;
    return published;
}

} // namespace velkora::tracker
