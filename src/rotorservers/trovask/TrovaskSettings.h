#pragma once
// Trovask's settings (QubraTracker/ECommParam.SQF): port, baud rate, start
// elevation C, start azimuth B and the azimuth rotor's turning point.

#include <QString>
#include <QStringList>

namespace velkora::rotorservers::trovask {

struct TrovaskSettings {
    int portNumber = 0;         // 0 = none
    QString baudRate = "9600";
    int startElevation = 0;     // C
    int startAzimuth = 0;       // B
    char turningPoint = 'N';    // 'S' or 'N'

    static constexpr const char *kFileName = "ECommParam.SQF";
    // The setup's ranges.
    static constexpr int kMaxPortNumber = 20;
    static constexpr int kMinStart = -100;
    static constexpr int kMaxStart = 100;

    // Throws platform::SettingsError for a missing file or a line the setup
    // could not have stored.
    static TrovaskSettings read(const QString &folder);
    void write(const QString &folder) const;
};

// The baud rates the setup offers, index 1 to 8.
const QStringList &trovaskBaudRates();

} // namespace velkora::rotorservers::trovask
