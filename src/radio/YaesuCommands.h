#pragma once
// Yaesu CAT commands: four parameter bytes and an opcode. Built and read here;
// the sequences that use them are in YaesuDriver.

#include "radio/FrequencyData.h"
#include "radio/RadioConfig.h"
#include "radio/SubTones.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace velkora::radio::yaesu {

inline constexpr std::uint8_t kCatOn = 0x00;
inline constexpr std::uint8_t kSatelliteModeOff = 0x8E;
inline constexpr std::uint8_t kReadTransmitVfo = 0x23;
inline constexpr std::uint8_t kToggleVfo = 0x81;
inline constexpr std::uint8_t kReadTxState = 0xF7;
inline constexpr std::uint8_t kPttOn = 0x08;
inline constexpr std::uint8_t kPttOff = 0x88;
inline constexpr int kCommandLength = 5;
inline constexpr int kReplyLength = 5;

// 00 00 00 00 opcode.
QByteArray command(std::uint8_t opcode);
// 80 80 80 80 80.
QByteArray catOff();
// The keyboard's PTT: 80 80 80 80 08 (on) or 80 80 80 80 88 (off).
QByteArray keyboardPtt(bool transmit);
std::uint8_t satelliteModeOnOpcode(const QString &model);
std::uint8_t readReceiveVfoOpcode(const QString &model, bool satelliteMode);
bool singleReceiver(const QString &model);

struct Opcodes {
    std::uint8_t rx = 0x01, tx = 0x01;
};
// The frequency-set opcodes: the file's pair, or 01 for both without satellite mode.
Opcodes frequencyOpcodes(const YaesuParameters &params, bool satelliteMode);
Opcodes modeOpcodes(const QString &model, bool satelliteMode);

// Whether the four BCD bytes can carry the frequency once it is rounded to
// 10 Hz: up to 999999.99 kHz, and 1200000 ... 1299999.99 kHz with the C digit.
bool carries(double kHz);
// Frequency bytes and opcode; nothing for a frequency the bytes cannot carry.
std::optional<QByteArray> frequencyCommand(double kHz, std::uint8_t opcode);
// The text a reply holding this frequency reads as (see Reading).
std::optional<QString> frequencyText(double kHz);

// The mode code of a mode word; nothing for a word without one ("FMD").
std::optional<std::uint8_t> modeCode(const QString &mode);
QByteArray modeCommand(std::uint8_t code, std::uint8_t opcode);

// Sub-audible tone commands of a model: on, off and the tone's frequency
// (FT-847: its code with 2B; FT-736R: its own code with FA; the
// single-receiver models: the tenths of a hertz twice in BCD with 0B).
QByteArray toneOnCommand(const QString &model);
QByteArray toneOffCommand(const QString &model);
QByteArray toneFrequencyCommand(const QString &model, const Tone &tone);

struct Reading {
    QString frequencyText; // kHz, "0145950.00"; the C digit reads as "12"
    std::uint8_t modeCode = 0;
};
// A read-VFO reply; nothing unless it is exactly five bytes of BCD digits.
std::optional<Reading> readReply(const QByteArray &reply);
// A read-TX-state reply: its first byte's top bit clear means transmitting.
std::optional<bool> transmittingFromReply(const QByteArray &reply);

// The modes the tracker takes over when the radio reports mode code; nothing
// for a code it does not know.
std::optional<ModePair> adoptedModes(int code, const QString &transponder);

} // namespace velkora::radio::yaesu
