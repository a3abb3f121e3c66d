/*
 * Reads and writes radio 2's settings: the brand, port and auto RX/TX file, plus the brand's own
 * files. `stored` reads every file independently, dropping only settings errors, so the dialog can
 * start from defaults. The Icom name file is read before the Icom address file, and `readIcomName`
 * keeps the existing address pairs, so the address from the file is the one kept. `driverConfig`
 * turns the stored radio into a configuration for its own driver.
 */
#include "radio/SecondRadio.h"

#include "platform/SettingsFile.h"

#include <QDir>

namespace velkora::radio {

void SecondRadio::readTrx(const QString &path)
{
    platform::SettingsReader reader(path);
    const QString name = reader.text().trimmed();
    brand = Brand::None;
    // A name matching no listed brand, Hamlib included, leaves the brand as None.
    for (const Brand b : {Brand::Yaesu, Brand::Icom, Brand::Kenwood}) {
        if (name == brandName(b))
            brand = b;
    }
    portNumber = reader.integer();
    // A port outside 0..99 throws after the brand and port fields have already been set.
    if (portNumber < 0 || portNumber > 99)
        throw platform::SettingsError(path, QString("%1 is not a port number 0 ... 99").arg(portNumber));
    autoRxTxChange = reader.flag() == '+';
}

void SecondRadio::readIcom(const QString &path)
{
    platform::SettingsReader reader(path);
    radio.icom.baudRate = reader.integer();
    std::uint8_t address = 0;
    // An unparsable address throws, and the pairs keep their previous value. A parsed address is
    // used for both receive and transmit.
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
    // Radio 2 takes its RTS and DTR levels from radio 1's settings for radio 2. It is marked as
    // having no radio 2 of its own and no automatic RX/TX change.
    RadioConfig config = radio;
    config.brand = brand;
    config.rtsHigh = radio1.rtsHighRadio2;
    config.dtrHigh = radio1.dtrHighRadio2;
    config.hasRadio2 = false;
    config.autoRxTxChange = false;
    return config;
}

SecondRadio SecondRadio::stored(const QString &dataFolder)
{
    SecondRadio radio2;
    // Only `SettingsError` is caught; any other exception propagates. Fields a reader set before
    // throwing keep their values.
    const auto readIfPossible = [&dataFolder](const char *file, auto read) {
        try {
            read(dataFolder + file);
        } catch (const platform::SettingsError &) {
            // The dialog offers the defaults; start-up names a bad file.
        }
    };
    readIfPossible(RadioConfig::kRadio2File, [&](const QString &p) { radio2.readTrx(p); });
    readIfPossible(kYaesuFile, [&](const QString &p) { radio2.readYaesu(p); });
    readIfPossible(kKenwoodFile, [&](const QString &p) { radio2.readKenwood(p); });
    readIfPossible(kIcomNameFile, [&](const QString &p) { radio2.readIcomName(p); });
    readIfPossible(kIcomFile, [&](const QString &p) { radio2.readIcom(p); });
    return radio2;
}

void SecondRadio::write(const QString &dataFolder) const
{
    // Creates the Radio2 folder under the data folder before any file is written.
    QDir().mkpath(dataFolder + "Radio2");
    platform::SettingsWriter(dataFolder + RadioConfig::kRadio2File)
        .text(brandName(brand)).integer(portNumber).flag(autoRxTxChange).commit();
    switch (brand) {
    case Brand::Yaesu:
        radio.writeYaesu(dataFolder + kYaesuFile);
        break;
    case Brand::Icom:
        platform::SettingsWriter(dataFolder + kIcomFile)
            .integer(radio.icom.baudRate).text(hexByteText(radio.icom.addressPairs.front().tx)).commit();
        platform::SettingsWriter(dataFolder + kIcomNameFile).text(radio.icom.model).commit();
        break;
    case Brand::Kenwood:
        radio.writeKenwood(dataFolder + kKenwoodFile);
        break;
    case Brand::Hamlib:
    case Brand::None: break;
    }
}

} // namespace velkora::radio
