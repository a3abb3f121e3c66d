#pragma once
// The Radio Setup dialog's logic: what each parameter list offers, radio 1's
// port and CAT delay field, radio 2's section, and storing the configuration.

#include "radio/Radio2Controls.h"
#include "radio/RadioConfig.h"
#include "radio/SecondRadio.h"
#include "tracker/TrackerSession.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace velkora::radio {

enum class SetupField { Port, CatDelay };

class RadioSetup {
public:
    // Starts from the configuration in force, the session's settings and
    // radio 2 as stored. controls, when given, is the tracker's live state of
    // radio 2's controls, which the dialog shows and changes.
    RadioSetup(const RadioConfig &config, const tracker::TrackerSession &session,
               Radio2Controls *controls = nullptr);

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

    // Radio 2. A second instance counts radio 2 as "None": it shows the
    // section disabled and never stores over the Radio2 files.
    SecondRadio radio2;
    bool radio2Editable;
    Radio2Controls controls;
    static QStringList radio2Kinds(Brand brand); // an ICOM's address has a field of its own
    // "None" sets the port to 0 and disables the port's lines and the DTR-pin
    // choice; a brand enables them, the DTR box only while the DTR pin feeds a CAT interface.
    void chooseRadio2Brand(Brand brand);
    void chooseRadio2(const QString &kind, const QString &value);
    // A whole port number 0..99; false: "Error!" and the old value stays.
    bool editRadio2Port(const QString &text);
    void setRadio2Address(int address);
    void setRadio2Dtr(bool high);
    // Both radios ICOM: two ICOMs are steered on one interface instead.
    bool twoIcoms() const { return config.brand == Brand::Icom && radio2.brand == Brand::Icom; }

    // Writes SatStart.SQF, SatIni.SQF, RTS12.SQF, TRX.SQF and the brand's file,
    // and radio 2's files; the settings in force change only at the next start.
    void store(const tracker::TrackerSession &session) const;

private:
    void showControls();

    Radio2Controls *m_liveControls;
    bool m_dtrTogglesAntennas;
};

inline constexpr const char *kSetupError = "Errpor!";
inline constexpr const char *kRadio2PortError = "Error!";

} // namespace velkora::radio
