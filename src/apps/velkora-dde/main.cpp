// velkora-dde: talks to a Velkora service from the command line, for users
// who want to see what the programs publish and for scripts and tests.

#include "platform/CommandLine.h"
#include "platform/QuitSignals.h"
#include "platform/dde/DdeConversation.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include <optional>
#include <variant>

using velkora::platform::CommandLine;
using velkora::platform::dde::DdeConversation;

namespace {

const char kUsage[] =
    "usage: velkora-dde request SERVICE TOPIC ITEM\n"
    "       velkora-dde advise SERVICE TOPIC ITEM [--count N]\n"
    "       velkora-dde execute SERVICE TOPIC TEXT\n"
    "       velkora-dde poke SERVICE TOPIC ITEM TEXT\n"
    "       velkora-dde --help | --version\n"
    "\n"
    "request prints the item's text; advise prints every later change of it,\n"
    "one per line, and ends after N changes when --count is given.\n"
    "Service, topic and item names are compared without case.\n"
    "Exit code 0 on success, 1 when the service cannot be reached or refuses,\n"
    "2 for a wrong command line.\n";

struct Command {
    QString verb;
    QString service;
    QString topic;
    QStringList rest; // the verb's own arguments
    std::optional<int> count;
};

// The verbs and how many arguments follow SERVICE TOPIC.
int argumentCount(const QString &verb)
{
    if (verb == "request" || verb == "advise" || verb == "execute")
        return 1;
    if (verb == "poke")
        return 2;
    return -1;
}

// The command, or the reason the command line is wrong.
std::variant<Command, QString> parse(const QCommandLineParser &parser, const QCommandLineOption &countOption)
{
    QStringList args = parser.positionalArguments();
    Command command;
    if (args.isEmpty())
        return QString("no verb given");
    const int expected = argumentCount(args[0]);
    if (expected < 0)
        return QString("unknown verb \"%1\"").arg(args[0]);
    if (args.size() != 3 + expected)
        return QString("%1 wants %2 arguments after the verb, not %3").arg(args[0]).arg(2 + expected).arg(args.size() - 1);
    if (parser.isSet(countOption)) {
        bool ok = false;
        const int count = parser.value(countOption).toInt(&ok);
        if (args[0] != "advise")
            return QString("--count is for advise only");
        if (!ok || count < 1)
            return QString("--count wants a whole number from 1, not \"%1\"").arg(parser.value(countOption));
        command.count = count;
    }
    command.verb = args.takeFirst();
    command.service = args.takeFirst();
    command.topic = args.takeFirst();
    command.rest = args;
    return command;
}

// Texts usually carry no line end; one that does keeps it instead of a second.
void printText(QTextStream &out, const QString &text)
{
    out << text;
    if (!text.endsWith('\n'))
        out << '\n';
    out.flush();
}

int advise(QCoreApplication &app, DdeConversation &conversation, const Command &command, const CommandLine &commandLine)
{
    QTextStream out(stdout);
    int seen = 0;
    const bool linked = conversation.advise(command.rest[0], [&](const QString &text) {
        // Changes that came in the same burst as the last one asked for are
        // handled before the event loop ends.
        if (command.count && seen == *command.count)
            return;
        printText(out, text);
        if (command.count && ++seen == *command.count)
            app.exit(0);
    });
    if (!linked)
        return commandLine.fail(conversation.errorString());
    conversation.setDisconnectedHandler([&] {
        app.exit(commandLine.fail("the service has gone away"));
    });
    return app.exec();
}

int run(QCoreApplication &app, const Command &command, const CommandLine &commandLine)
{
    DdeConversation conversation;
    if (!conversation.connect(command.service, command.topic))
        return commandLine.fail(conversation.errorString());
    if (command.verb == "execute") {
        conversation.execute(command.rest[0]);
    } else if (command.verb == "poke") {
        conversation.poke(command.rest[0], command.rest[1]);
    } else if (command.verb == "request") {
        const std::optional<QString> text = conversation.request(command.rest[0]);
        if (!text)
            return commandLine.fail(conversation.errorString());
        QTextStream out(stdout);
        printText(out, *text);
    } else {
        return advise(app, conversation, command, commandLine);
    }
    // Execute and poke do not wait for the server, so a vanished server
    // shows here rather than as a failed call.
    if (!conversation.isConnected())
        return commandLine.fail(QStringLiteral("the service %1 has gone away").arg(command.service));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Ctrl+C ends an advise loop with the link closed properly.
    velkora::platform::QuitSignals quitSignals([&app](int signal) { app.exit(128 + signal); });
    CommandLine commandLine("velkora-dde", kUsage);
    QCommandLineParser &parser = commandLine.parser();
    const QCommandLineOption countOption("count", "changes", "N");
    parser.addOption(countOption);
    if (const std::optional<int> ended = commandLine.parse(app.arguments()))
        return *ended;
    const std::variant<Command, QString> parsed = parse(parser, countOption);
    if (const QString *wrong = std::get_if<QString>(&parsed))
        return commandLine.refuse(*wrong);
    return run(app, std::get<Command>(parsed), commandLine);
}
