#pragma once
// The Radio Setup dialog's logic for radio 1: what each parameter list offers,
// the port and CAT delay field, and storing the configuration.

#include "radio/RadioConfig.h"
#include "tracker/TrackerSession.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace velkora::radio {

enum class SetupField { Port, CatDelay };

class RadioSetup {
public:
    // Starts from the configuration in force and the session's settings.
    RadioSetup(const RadioConfig &config, const tracker::TrackerSession &session);

    RadioConfig config;
    int portNumber;
    int catDelayMs;
    bool satelliteMode;
    bool catServer;

    // The parameter kinds of a brand ("Model", "Baudrate", ...) and the values of one kind.
    static QStringList kinds(Brand brand);
    static QStringList values(Brand brand, const QString &kind);
    // Takes a chosen value into the configuration (with a model's defaults).
    void choose(const QString &kind, const QString &value);
    // The address pairs as the list shows them: " $60    $62".
    QStringList addressRows() const;
    void setAddress(int row, std::optional<int> rx, std::optional<int> tx);
    // The Hamlib daemon's HOST:PORT; false (nothing taken) for anything else.
    bool setHamlibAddress(const QString &text);

    // The edit field: a whole port number 0..99, a delay ending in a digit;
    // empty counts as "0". False: beep and "Errpor!", the old value stays.
    bool edit(SetupField field, const QString &text);
    static QStringList helpText(SetupField field);

    // Writes SatStart.SQF, SatIni.SQF, RTS12.SQF, TRX.SQF and the brand's file;
    // the settings in force change only at the next start.
    void store(const tracker::TrackerSession &session) const;
};

inline constexpr const char *kSetupError = "Errpor!";

} // namespace velkora::radio
