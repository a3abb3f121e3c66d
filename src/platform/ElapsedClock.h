#pragma once
// Milliseconds since a start, for the simulated devices and their traces:
// the programs use the steady clock, tests move a clock of their own.

#include <QElapsedTimer>

namespace velkora::platform {

class ElapsedClock {
public:
    virtual ~ElapsedClock() = default;
    virtual qint64 elapsedMs() const = 0;
};

class SteadyElapsedClock : public ElapsedClock {
public:
    SteadyElapsedClock() { m_timer.start(); }
    qint64 elapsedMs() const override { return m_timer.elapsed(); }

private:
    QElapsedTimer m_timer;
};

} // namespace velkora::platform
