/*
 * Keeps the T switch's state in step with the radio's tone: the on flag in the session's subTone
 * switch and m_secondTone. selectSatellite loads a satellite's tones from the table, assign
 * re-sends tone 1 or tone off after priming, and step cycles T0, T1, T2 and writes the matching
 * command. offAtQuit turns the tone off. Every radio command goes through onToneRadio, which sends
 * nothing when the ports go through the CAT server.
 */
#include "radio/ToneSwitch.h"

namespace velkora::radio {

bool ToneSwitch::onToneRadio(const std::function<void(RadioDriver &)> &action)
{
    // Returns false without calling action when CAT server routing is on; otherwise it returns
    // what onUplinkRadio reports.
    return !m_ports.throughCatServer() && m_ports.onUplinkRadio(action);
}

QString ToneSwitch::label() const
{
    if (!m_session.switches.subTone.current)
        return "T0";
    return m_secondTone ? "T2" : "T1";
}

void ToneSwitch::selectSatellite(const QString &name)
{
    m_tones = m_table.tonesFor(name);
    backToFirstTone();
}

void ToneSwitch::backToFirstTone()
{
    // Only a T2 state is reset, and only while the satellite has tones; for a satellite without
    // tones m_secondTone stays as it was.
    if (m_tones.any() && m_secondTone) {
        m_secondTone = false;
        m_session.switches.subTone.current = true;
    }
}

void ToneSwitch::assign()
{
    backToFirstTone();
    // With the switch at T0 and tones present nothing is written, so the radio's tone state is
    // left as it is.
    onToneRadio([this](RadioDriver &radio) {
        if (!m_tones.any())
            radio.toneOff();
        else if (m_session.switches.subTone.current)
            radio.toneOn(*m_tones.tone1);
    });
}

void ToneSwitch::step()
{
    bool &on = m_session.switches.subTone.current;
    enum class Step { Off, First, Second } next;
    // From T0 the step is always T1, even for a satellite without tones, where no command is
    // written. A one-tone satellite goes from T1 straight to T0.
    if (!on)
        next = Step::First;
    else if (!m_secondTone && m_tones.count() == 2)
        next = Step::Second;
    else
        next = Step::Off;
    on = next != Step::Off;
    m_secondTone = next == Step::Second;
    onToneRadio([this, next](RadioDriver &radio) {
        switch (next) {
        case Step::Off: radio.toneSwitchedOff(); break;
        case Step::First:
            if (m_tones.any())
                radio.toneOn(*m_tones.tone1);
            break;
        // Only the frequency is written, because the tone is already on from T1.
        case Step::Second: radio.toneFrequency(*m_tones.tone2); break;
        }
    });
}

void ToneSwitch::offAtQuit()
{
    if (m_session.switches.catControl.current)
        onToneRadio([](RadioDriver &radio) { radio.toneOff(); });
}

} // namespace velkora::radio
