/*
 * Turns every kind of target into azimuth and elevation texts, remembers the last one and applies
 * it; repeatTarget does nothing before the first target.
 */
#include "rotorservers/MotorServer.h"

namespace velkora::rotorservers {

void MotorServer::take(const TargetTexts &texts)
{
    m_last = texts;
    applyTarget(texts.azimuth, texts.elevation);
}

void MotorServer::target(const QString &command) { take(parseWholeTarget(command, m_separator)); }

void MotorServer::manualTarget(int azimuth, int elevation)
{
    take({QString::number(azimuth), QString::number(elevation)});
}

void MotorServer::repeatTarget()
{
    if (m_last)
        applyTarget(m_last->azimuth, m_last->elevation);
}

} // namespace velkora::rotorservers
