#pragma once
// The manners the suite's command-line programs share: --help and -h print the
// usage on standard output, --version the suite's version, and a wrong command
// line says what was wrong on standard error and ends with exit code 2.

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <optional>

namespace velkora::platform {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

class CommandLine {
public:
    CommandLine(QString program, QString usage);

    QCommandLineParser &parser() { return m_parser; }

    // Parses the arguments (the program name first). An exit code when the run
    // ends here: help or version printed, or the command line refused.
    std::optional<int> parse(const QStringList &arguments);

    // Prints "program: reason" and the hint to --help; the usage exit code.
    int refuse(const QString &reason) const;
    // Prints "program: text" on standard error.
    void say(const QString &text) const;
    // Says the reason; the failure exit code.
    int fail(const QString &reason) const;

private:
    QString m_program;
    QString m_usage;
    QCommandLineParser m_parser;
    QCommandLineOption m_help;
    QCommandLineOption m_version;
};

} // namespace velkora::platform
