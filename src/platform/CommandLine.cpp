/*
 * Wraps QCommandLineParser with the shared help and version options and the exit-code conventions.
 * parse ends the run with a code or lets the caller go on reading parser(). The refuse, say and
 * fail functions write to standard error, prefixed with the program name.
 */
#include "platform/CommandLine.h"

#include "platform/ProgramVersion.h"

#include <QTextStream>

namespace velkora::platform {

CommandLine::CommandLine(QString program, QString usage)
    : m_program(std::move(program)), m_usage(std::move(usage)), m_help(QStringList{"h", "help"}), m_version("version")
{
    // Reads single-dash words such as -help as long options rather than as bundled letters.
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    m_parser.addOption(m_help);
    m_parser.addOption(m_version);
}

std::optional<int> CommandLine::parse(const QStringList &arguments)
{
    if (!m_parser.parse(arguments))
        return refuse(m_parser.errorText());
    // Help is checked before version, so asking for both prints only the usage.
    if (m_parser.isSet(m_help)) {
        QTextStream(stdout) << m_usage;
        return kExitSuccess;
    }
    if (m_parser.isSet(m_version)) {
        QTextStream(stdout) << m_program << ' ' << programVersion() << '\n';
        return kExitSuccess;
    }
    // No code: the caller continues and reads its own options through parser().
    return std::nullopt;
}

int CommandLine::refuse(const QString &reason) const
{
    QTextStream(stderr) << m_program << ": " << reason << "\nTry '" << m_program << " --help' for the usage.\n";
    return kExitUsage;
}

void CommandLine::say(const QString &text) const
{
    QTextStream(stderr) << m_program << ": " << text << '\n';
}

int CommandLine::fail(const QString &reason) const
{
    say(reason);
    return kExitFailure;
}

} // namespace velkora::platform
