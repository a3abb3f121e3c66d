#pragma once
// ICOM CI-V frames: FE FE, destination, controller 00, command, FD. Built and
// read here; the sequences that use them are in IcomDriver.

#include "radio/FrequencyData.h"
#include "radio/RadioDriver.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace velkora::radio::icom {

inline constexpr std::uint8_t kController = 0x00;

// Ten BCD digits to the Hz reach just below 10 GHz.
inline constexpr double kHighestFrequencyKHz = 9999999.999;

QByteArray frame(std::uint8_t address, const QByteArray &command);
// Ten BCD digits of the kHz value to the Hz, least significant pair first;
// for 0 ... kHighestFrequencyKHz.
QByteArray frequencyBytes(double kHz);
// The mode bytes of a mode word; nothing for a word the radio has no code for.
// The satellite radios (IC-910H, IC-9100, IC-9700) take a filter byte as well.
std::optional<QByteArray> modeBytes(const QString &mode, bool satelliteRadio);

// The bytes as hex digit pairs ("FEFE0060...").
QString hexText(const QByteArray &bytes);
// The frequency of a read-frequency reply from address, as "0145950.000";
// nothing when the reply is missing, short or from another address.
std::optional<QString> frequencyFromReply(const QByteArray &reply, std::uint8_t address);
// The radio's answer to a command: FB taken, FA refused, nothing usable missing.
Acknowledgement acknowledgement(const QByteArray &reply, std::uint8_t address);
// The count value bytes of the reply from address to a command with its
// sub-command (1C 00, 15 02); nothing when the reply is missing or short.
std::optional<QByteArray> valueFromReply(const QByteArray &reply, std::uint8_t address, const QByteArray &command,
                                         int count);
// The mode code of a read-mode reply from address.
std::optional<int> modeFromReply(const QByteArray &reply, std::uint8_t address);

// The modes the tracker takes over when the radio reports mode code; nothing
// for a code it does not know.
std::optional<ModePair> adoptedModes(int code, const QString &transponder);

} // namespace velkora::radio::icom
