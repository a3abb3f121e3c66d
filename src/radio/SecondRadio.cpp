#include "radio/SecondRadio.h"

#include "platform/SettingsFile.h"

namespace velkora::radio {

void SecondRadio::readTrx(const QString &path)
{
    platform::SettingsReader reader(path);
    const QString name = reader.text().trimmed();
    brand = Brand::None;
    for (const Brand b : {Brand::Yaesu, Brand::Icom, Brand::Kenwood}) {
        if (name == brandName(b))
            brand = b;
    }
    portNumber = reader.integer();
    if (portNumber < 0 || portNumber > 99)
        throw platform::SettingsError(path, QString("%1 is not a port number 0 ... 99").arg(portNumber));
    autoRxTxChange = reader.flag() == '+';
}

void SecondRadio::readIcom(const QString &path)
{
    platform::SettingsReader reader(path);
    radio.icom.baudRate = reader.integer();
    std::uint8_t address = 0;
    if (!parseHexByte(reader.text().trimmed(), address))
        throw platform::SettingsError(path, "expected the address as $ and two hex digits");
    radio.icom.addressPairs = {IcomAddressPair{address, address}};
}

void SecondRadio::readIcomName(const QString &path)
{
    platform::SettingsReader reader(path);
    const std::vector<IcomAddressPair> pairs = radio.icom.addressPairs;
    radio.icom.model = reader.text().trimmed();
    applyIcomModelDefaults(radio.icom);
    radio.icom.addressPairs = pairs; // the file's address, not the model's default
}

RadioConfig SecondRadio::driverConfig(const RadioConfig &radio1) const
{
    RadioConfig config = radio;
    config.brand = brand;
    config.rtsHigh = radio1.rtsHighRadio2;
    config.dtrHigh = radio1.dtrHighRadio2;
    config.hasRadio2 = false;
    config.autoRxTxChange = false;
    return config;
}

} // namespace velkora::radio
