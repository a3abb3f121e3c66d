#pragma once
// The texts of the main window's frequency panel, written by one function from
// the tuning state and what happened since they were last written. Each part
// follows the tuning only when an event asks for it, so a line keeps what it
// showed in between (the shift line near the point of closest approach, say).

#include "radio/DopplerEngine.h"
#include "radio/FrequencyData.h"

#include <QString>

namespace velkora::radio {

struct FrequencyPanel {
    QString firstLine;          // receive and transmit
    QString secondLine;         // Doppler shifts or frequencies at the satellite
    bool satelliteLabels = false; // "Obs." / "Sat." beside the box
    QString receiveCorrectionLabel;
    QString transmitCorrectionLabel;
    QString correctionStatus;   // the status bar's correction mode
};

// What happened to the tuning; several may come together.
enum class PanelEvent : unsigned {
    DopplerComputed = 1 << 0,   // the first line, once there is a shift to show
    TickArmed = 1 << 1,         // the second line; a shift line stands still at a near-zero range rate
    TickNotArmed = 1 << 2,      // the second line blank
    FrequenciesShown = 1 << 3,  // preview and MA: both lines, the second as on a tick
    LinesBlanked = 1 << 4,      // entering preview or MA
    TuningMoved = 1 << 5,       // the first line: a step, a correction, a calibration, a dial followed
    PassbandStepped = 1 << 6,   // the frequencies at the satellite where shown, or on a "UV" satellite
    CorrectionsChanged = 1 << 7, // the two correction labels
    CorrectionModeChanged = 1 << 8, // the status bar's mode
    SecondLineChosen = 1 << 9,  // the labels beside the box; leaving them clears the box
};

class PanelEvents {
public:
    PanelEvents() = default;
    PanelEvents(PanelEvent event) : m_bits(unsigned(event)) {}
    PanelEvents &operator|=(PanelEvents other)
    {
        m_bits |= other.m_bits;
        return *this;
    }
    bool has(PanelEvent event) const { return (m_bits & unsigned(event)) != 0; }
    bool empty() const { return m_bits == 0; }

private:
    unsigned m_bits = 0;
};

inline PanelEvents operator|(PanelEvent a, PanelEvent b) { return PanelEvents(a) |= b; }

// The tuning the panel shows: the main satellite's entry and its calibration.
struct PanelTuning {
    const DopplerEngine &engine;
    const ActiveFrequencies &active;
    int satellite = 0;
};

FrequencyPanel panelTexts(const FrequencyPanel &shown, PanelEvents events, const PanelTuning &tuning);

} // namespace velkora::radio
