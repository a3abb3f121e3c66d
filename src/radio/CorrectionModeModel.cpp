#include "radio/CorrectionModeModel.h"

#include "radio/IcomDriver.h"
#include "radio/NumberFormat.h"

namespace velkora::radio {

void CorrectionModeModel::setCorrectionMode(CorrectionMode mode)
{
    m_tuning.setCorrectionMode(mode);
    m_tuning.publishPanel();
}

void CorrectionModeModel::setSecondLine(SecondLine display)
{
    m_tuning.setSecondLine(display);
    m_tuning.publishPanel();
}

void CorrectionModeModel::store() const { settings().write(m_dataFolder); }

QStringList CorrectionModeModel::addressRows() const
{
    QStringList rows;
    for (const IcomAddressPair &p : m_ports.config().icom.addressPairs)
        rows << " " + hexByteText(p.rx) + "    " + hexByteText(p.tx);
    return rows;
}

void CorrectionModeModel::chooseAddressPair(int row)
{
    const std::vector<IcomAddressPair> &pairs = m_ports.config().icom.addressPairs;
    if (row < 0 || row >= int(pairs.size()))
        return;
    if (IcomDriver *icom = m_ports.icom())
        icom->setAddressPair(pairs[row]);
    m_tuning.addressPairChosen();
    m_tuning.publishPanel();
}

} // namespace velkora::radio
