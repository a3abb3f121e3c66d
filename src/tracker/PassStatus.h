#pragma once
// Whether the main satellite is in a pass: the status published to other
// programs ("name" or "name Standby") and the LOS mark the rotor reads.

#include <QString>
#include <QStringList>

namespace velkora::tracker {

class PassStatus {
public:
    // Runs once per tick for the main satellite at elevation e; returns the
    // status texts to publish, in order.
    QStringList update(const QString &name, double e, double minimumElevation);

    // A new client or a clock-mode change: publish afresh at the next tick.
    void forgetName() { m_lastName.clear(); }
    const QString &lastName() const { return m_lastName; }
    bool losMark() const { return m_losMark; }
    void clearLosMark() { m_losMark = false; }

    static QString standby(const QString &name) { return name + " Standby"; }

private:
    QString m_lastName;
    double m_previousAos = 0;
    double m_previousLos = 0;
    bool m_losMark = false;
};

} // namespace velkora::tracker
