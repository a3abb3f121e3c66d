#pragma once
// Kenwood CAT commands: ASCII text ending in ";". Built and read here; the
// sequences that use them are in KenwoodDriver.

#include "radio/RadioConfig.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace velkora::radio::kenwood {

inline constexpr char kFmDigit = '4';
inline const QByteArray kReadVfoA = "FA;";
inline const QByteArray kAutoInformationOn = "AI2;";
inline const QByteArray kAutoInformationOff = "AI0;";
inline const QByteArray kFunctionReset = "FN0;";
inline const QByteArray kSwapBands = "TS1;";
inline const QByteArray kTransmit = "TX;";
inline const QByteArray kReceive = "RX;";
inline const QByteArray kToneNumberOff = "TN39;"; // shutdown, "T" switch to T0
inline const QByteArray kSatelliteModeOff = "SA0010000;";
inline const QByteArray kToneOn = "TO1;";
inline const QByteArray kToneOff = "TO0;";

// The highest frequency 11 digits to the Hz carry.
inline constexpr double kHighestFrequencyKHz = 99999999.999;

enum class Vfo { A, B };
enum class Trace { NotInUse, Normal, Inverting };

struct SideStrings {
    QByteArray receive, transmit; // empty: the model has no sides
};
// The strings that put the control on the downlink or the uplink band.
SideStrings sideStrings(const KenwoodParameters &params, bool satelliteMode, Trace trace);
// The trace before the first priming, from the trace setting alone.
Trace startupTrace(const KenwoodParameters &params);
// From the first priming on: only a TS-2000 with passband tuning and trace on.
Trace primedTrace(const KenwoodParameters &params, bool passbandTuning, const QString &transponder);

// 11 digits of the kHz value to the Hz; the TS-790 tunes in 10-Hz steps.
QString frequencyDigits(double kHz, bool tenHzSteps);
bool carries(double kHz);
// "FA"/"FB" + 11 digits + ";".
QByteArray frequencyCommand(Vfo vfo, double kHz, bool tenHzSteps);
// The text a read-back holds for this frequency: "00145950.000".
QString frequencyText(double kHz, bool tenHzSteps);

// The mode digit of a mode word; a word without one keeps last.
char modeDigit(const QString &mode, char last);
QByteArray modeCommand(char digit);
// "FW0000;" after FMN, "FW0001;" after FM.
std::optional<QByteArray> filterCommand(const QString &mode);

// "TN" + the tone number in two digits + ";".
QByteArray toneNumberCommand(int number);

// The frequency text of an "FA" reply; nothing unless exactly 11 digits
// follow the first "FA".
std::optional<QString> frequencyFromReply(const QByteArray &reply);

} // namespace velkora::radio::kenwood
