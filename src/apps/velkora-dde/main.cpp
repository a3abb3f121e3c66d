// velkora-dde: talks to a Velkora service from the command line, for users
// who want to see what the programs publish and for scripts and tests.

#include "platform/QuitSignals.h"
#include "platform/dde/DdeConversation.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include <optional>

using velkora::platform::dde::DdeConversation;

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

const char kUsage[] =
    "usage: velkora-dde request SERVICE TOPIC ITEM\n"
    "       velkora-dde advise SERVICE TOPIC ITEM [--count N]\n"
    "       velkora-dde execute SERVICE TOPIC TEXT\n"
    "       velkora-dde poke SERVICE TOPIC ITEM TEXT\n"
    "\n"
    "request prints the item's text; advise prints every later change of it,\n"
    "one per line, and ends after N changes when --count is given.\n"
    "Service, topic and item names are compared without case.\n";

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

std::optional<Command> parse(QStringList args)
{
    Command command;
    const qsizetype countFlag = args.indexOf("--count");
    if (countFlag >= 0) {
        bool ok = false;
        const int count = countFlag + 1 < args.size() ? args[countFlag + 1].toInt(&ok) : 0;
        if (!ok || count < 1 || args.value(0) != "advise")
            return std::nullopt;
        command.count = count;
        args.remove(countFlag, 2);
    }
    if (args.size() < 3 || args.size() != 3 + argumentCount(args[0]))
        return std::nullopt;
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

int fail(const QString &reason)
{
    QTextStream(stderr) << "velkora-dde: " << reason << '\n';
    return kExitFailure;
}

int advise(QCoreApplication &app, DdeConversation &conversation, const Command &command)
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
        return fail(conversation.errorString());
    conversation.setDisconnectedHandler([&] {
        QTextStream(stderr) << "velkora-dde: the service has gone away\n";
        app.exit(kExitFailure);
    });
    return app.exec();
}

int run(QCoreApplication &app, const Command &command)
{
    DdeConversation conversation;
    if (!conversation.connect(command.service, command.topic))
        return fail(conversation.errorString());
    if (command.verb == "execute") {
        conversation.execute(command.rest[0]);
    } else if (command.verb == "poke") {
        conversation.poke(command.rest[0], command.rest[1]);
    } else if (command.verb == "request") {
        const std::optional<QString> text = conversation.request(command.rest[0]);
        if (!text)
            return fail(conversation.errorString());
        QTextStream out(stdout);
        printText(out, *text);
    } else {
        return advise(app, conversation, command);
    }
    // Execute and poke do not wait for the server, so a vanished server
    // shows here rather than as a failed call.
    if (!conversation.isConnected())
        return fail(QStringLiteral("the service %1 has gone away").arg(command.service));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Ctrl+C ends an advise loop with the link closed properly.
    velkora::platform::QuitSignals quitSignals([&app](int signal) { app.exit(128 + signal); });
    const std::optional<Command> command = parse(app.arguments().mid(1));
    if (!command) {
        QTextStream(stderr) << kUsage;
        return kExitUsage;
    }
    return run(app, *command);
}
