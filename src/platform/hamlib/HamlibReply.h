#pragma once
// Replies of Hamlib's network daemons (rigctld, rotctld) in extended response
// mode: the command's name and arguments echoed, "Key: value" lines, and
// "RPRT n" last. The echo tells a reply from a late one to an earlier command.

#include <QString>
#include <QStringList>

#include <optional>

namespace velkora::platform::hamlib {

// The daemon's error codes that mean the device would not take the value.
inline constexpr int kInvalidArgument = -1;
inline constexpr int kRejected = -9;

struct Reply {
    QString command;   // the echoed command name, e.g. "set_freq"
    QStringList values; // the values of the "Key: value" lines, in order
    int code = 0;       // RPRT: 0 done, negative an error

    bool ok() const { return code == 0; }
};

// The request line of a command (long name) in extended response mode: "+\set_freq 145950000".
QString requestLine(const QString &command, const QStringList &arguments = {});
// Whether text holds a whole reply: a line "RPRT n" ends it.
bool complete(const QString &text);
// One whole reply for command; nothing when it is malformed or answers another command.
std::optional<Reply> parseReply(const QString &text, const QString &command);

// A whole number of hertz from kHz, as the daemons take frequencies.
QString hertzText(double kHz);

} // namespace velkora::platform::hamlib
