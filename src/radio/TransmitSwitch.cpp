#include "radio/TransmitSwitch.h"

#include "radio/RadioTexts.h"

namespace velkora::radio {

void TransmitSwitch::set(bool transmit, const SendFrequencies &send)
{
    if (!keyboardPttSwitches()) {
        switchTransmit(transmit);
        return;
    }
    // The receive command comes first: the radio may have been keyed at its own PTT too.
    if (!transmit)
        switchTransmit(false);
    keyboardTransmit(transmit, send);
}

bool TransmitSwitch::keyboardPttSwitches() const
{
    return m_session.edition->spaceBar == editions::SpaceBar::TransmitToggle && m_ports.driver() &&
           m_ports.driver()->hasKeyboardPtt();
}

void TransmitSwitch::keyboardTransmit(bool transmit, const SendFrequencies &send)
{
    m_transmit = transmit;
    if (transmit) {
        send();
        keyboardPtt(true);
    } else {
        keyboardPtt(false);
        send();
    }
}

void TransmitSwitch::keyboardPtt(bool transmit)
{
    RadioDriver *radio = m_ports.driver();
    if (!radio || !radio->hasKeyboardPtt())
        return;
    bool written = false;
    if (m_ports.serialPortOpen() && !m_ports.lost()) {
        m_ports.runOnRadio1([radio, transmit, &written] {
            radio->keyboardPtt(transmit);
            written = true;
        });
    }
    if (!transmit && m_pttKeyed && !written)
        m_dialogs.warn(texts::kMayStillTransmit);
    if (written || !transmit)
        m_pttKeyed = transmit && written;
}

void TransmitSwitch::switchTransmit(bool transmit)
{
    // With a second radio, radio 2 is keyed instead.
    m_transmit = transmit;
    const bool written = m_ports.onUplinkRadio([transmit](RadioDriver &radio) { radio.setTransmit(transmit); });
    // A radio keyed by the tracker that did not get the receive command may still transmit.
    if (!transmit && m_keyed && !written)
        m_dialogs.warn(texts::kMayStillTransmit);
    if (written || !transmit)
        m_keyed = transmit && written;
}

void TransmitSwitch::release()
{
    if (m_pttKeyed)
        keyboardPtt(false);
    switchTransmit(false);
    RadioDriver *radio = m_ports.driver();
    if (m_ports.hasRadio2() && radio && m_ports.portOpen() && !m_ports.lost())
        m_ports.runOnRadio1([radio] { radio->setTransmit(false); });
}

} // namespace velkora::radio
