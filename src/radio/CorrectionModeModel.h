#pragma once
// What the "Mode" dialog does: the side that carries the Doppler correction,
// what the second frequency line shows, storing both, and the Icom address
// pair of the receive and transmit sides.

#include "radio/DopplerTuning.h"
#include "radio/RadioPorts.h"

#include <QStringList>

namespace velkora::radio {

class CorrectionModeModel {
public:
    CorrectionModeModel(const QString &dataFolder, DopplerTuning &tuning, RadioPorts &ports)
        : m_dataFolder(dataFolder), m_tuning(tuning), m_ports(ports)
    {
    }

    const CorrectionSettings &settings() const { return m_tuning.engine().correction(); }
    // The correction side can be chosen and stored only with passband tuning on.
    bool correctionChoosable() const { return m_tuning.engine().state().passbandTuning; }

    void setCorrectionMode(CorrectionMode mode);
    void setSecondLine(SecondLine display);
    // "Store": into KorrMod.SQF.
    void store() const;

    // The Icom address pairs, receive and transmit, as hexadecimal bytes.
    QStringList addressRows() const;
    // "OK" on a row: an Icom radio 1 takes that pair; no row, nothing.
    void chooseAddressPair(int row);

private:
    const QString &m_dataFolder;
    DopplerTuning &m_tuning;
    RadioPorts &m_ports;
};

} // namespace velkora::radio
