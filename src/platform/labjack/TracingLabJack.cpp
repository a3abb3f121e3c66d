/*
 * Wraps another LabJack: each call is passed through first, then one line with its arguments and
 * the returned error goes to the trace, followed by the simulated box's position when there is a
 * box. Results and read values come back unchanged.
 */
#include "platform/labjack/TracingLabJack.h"

namespace velkora::platform::labjack {

TracingLabJack::TracingLabJack(LabJack &device, TraceFile &trace, SimulatedRotorBox *box)
    : m_device(device), m_trace(trace), m_box(box)
{
}

int TracingLabJack::open(int deviceType, int connectionType, const QString &address, bool firstFound)
{
    // The device is called first so the line can record the error it returned.
    const int error = m_device.open(deviceType, connectionType, address, firstFound);
    m_trace.line(QString("open %1 %2 %3 %4 %5").arg(deviceType).arg(connectionType).arg(address).arg(int(firstFound)).arg(error));
    rotorLine();
    return error;
}

int TracingLabJack::ePut(int ioType, int channel, double value)
{
    const int error = m_device.ePut(ioType, channel, value);
    m_trace.line(QString("put %1 %2 %3 %4").arg(ioType).arg(channel).arg(value).arg(error));
    rotorLine();
    return error;
}

int TracingLabJack::eGet(int ioType, int channel, double &value, int secondChannel)
{
    const int error = m_device.eGet(ioType, channel, value, secondChannel);
    // The volts are logged after the call with four decimals; on an error the line shows whatever
    // value held then.
    m_trace.line(QString("get %1 %2 %3 %4").arg(ioType).arg(channel).arg(value, 0, 'f', 4).arg(error));
    rotorLine();
    return error;
}

void TracingLabJack::rotorLine()
{
    // Without a box nothing is written; positions come after the call, so they show the effect of
    // a put.
    if (m_box)
        m_trace.line(QString("rotor %1 %2").arg(m_box->azimuth(), 0, 'f', 2).arg(m_box->elevation(), 0, 'f', 2));
}

} // namespace velkora::platform::labjack
