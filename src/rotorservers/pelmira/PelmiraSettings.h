#pragma once
// Pelmira's settings (Egis/EgisParam.SQF): port, baud rate and the two
// address characters that begin every command to the EGIS controller.

#include <QString>
#include <QStringList>

namespace velkora::rotorservers::pelmira {

struct PelmiraSettings {
    int portNumber = 1;      // 0 = none
    QString baudRate = "1200";
    int code1 = 38;          // '&'
    int code2 = 42;          // '*'

    static constexpr const char *kFileName = "EgisParam.SQF";
    // The setup's ranges.
    static constexpr int kMaxPortNumber = 99;
    static constexpr int kMinCode = 33;
    static constexpr int kMaxCode = 132;

    // The "Default" button's values.
    static PelmiraSettings defaults() { return {}; }
    // Throws platform::SettingsError for a missing file or a line the setup
    // could not have stored.
    static PelmiraSettings read(const QString &folder);
    void write(const QString &folder) const;

    // "76800" runs the port at 57600 baud.
    int portBaud() const;
    // The setup's display of a code: "38(&)".
    static QString codeText(int code);
};

// The baud rates the setup offers, index 1 to 9.
const QStringList &pelmiraBaudRates();

} // namespace velkora::rotorservers::pelmira
