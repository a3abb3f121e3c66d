#pragma once
// Writes every LabJack call to a trace file: "<ms> put <type> <channel>
// <value> <error>", "<ms> get <type> <channel> <volts> <error>", and with a
// simulated box "<ms> rotor <azimuth> <elevation>" after every call, so a
// real box can be diagnosed and a simulated run followed.

#include "platform/SimulatedRotorBox.h"
#include "platform/TraceFile.h"
#include "platform/labjack/LabJack.h"

namespace velkora::platform::labjack {

class TracingLabJack : public LabJack {
public:
    // box: the simulated rotor box, or none.
    TracingLabJack(LabJack &device, TraceFile &trace, SimulatedRotorBox *box);

    int open(int deviceType, int connectionType, const QString &address, bool firstFound) override;
    int ePut(int ioType, int channel, double value) override;
    int eGet(int ioType, int channel, double &value, int secondChannel) override;

private:
    void rotorLine();

    LabJack &m_device;
    TraceFile &m_trace;
    SimulatedRotorBox *m_box;
};

} // namespace velkora::platform::labjack
