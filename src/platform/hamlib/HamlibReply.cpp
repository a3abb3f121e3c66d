/*
 * Builds extended-mode request lines and reads replies: complete() tells whether text holds a
 * report line, and parseReply() checks the echo, takes the code from the last line and the values
 * from the lines between. One shared, anchored expression defines a report line for both.
 */
#include "platform/hamlib/HamlibReply.h"

#include <QRegularExpression>

#include <cmath>

namespace velkora::platform::hamlib {

namespace {

const QRegularExpression &reportLine()
{
    // Anchored at both ends, so "RPRT 0 x" is not a report; built once and reused.
    static const QRegularExpression re("^RPRT (-?\\d+)$");
    return re;
}

} // namespace

QString requestLine(const QString &command, const QStringList &arguments)
{
    // The "+" asks for extended response and the backslash marks a long command name.
    QString line = "+\\" + command;
    for (const QString &a : arguments)
        line += " " + a;
    return line + "\n";
}

bool complete(const QString &text)
{
    for (const QString &line : text.split('\n')) {
        if (reportLine().match(line.trimmed()).hasMatch())
            return true;
    }
    return false;
}

std::optional<Reply> parseReply(const QString &text, const QString &command)
{
    QStringList lines = text.split('\n', Qt::SkipEmptyParts);
    for (QString &line : lines)
        line = line.trimmed();
    // The echo and the report need at least two lines; "set_freq: 145950000\nRPRT 0" gives code 0
    // and no values.
    if (lines.size() < 2 || !lines.first().startsWith(command + ":"))
        return std::nullopt;
    const QRegularExpressionMatch report = reportLine().match(lines.last());
    if (!report.hasMatch())
        return std::nullopt;
    Reply reply;
    reply.command = command;
    reply.code = report.captured(1).toInt();
    for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        // A middle line without a colon makes the whole reply unreadable.
        if (colon < 0)
            return std::nullopt;
        reply.values << lines[i].mid(colon + 1).trimmed();
    }
    return reply;
}

// Rounds to the nearest hertz: 14074.5 kHz gives "14074500".
QString hertzText(double kHz) { return QString::number(std::llround(kHz * 1000)); }

} // namespace velkora::platform::hamlib
