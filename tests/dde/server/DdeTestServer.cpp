// A service for the tests to talk to from another process. It serves topic
// "Test" with the items "Value" and "Empty" (never set), prints every event it gets on stdout, one per
// line, and obeys a few macros so tests can make it change, hang or quit.

#include "platform/dde/DdeServer.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QThread>

using velkora::platform::dde::DdeServer;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const auto print = [&out](const QString &line) {
        out << line << '\n';
        out.flush();
    };
    if (argc != 2) {
        print("usage: dde_test_server SERVICE");
        return 2;
    }
    DdeServer server(QString::fromLocal8Bit(argv[1]));
    server.addTopic("Test", {
        .onExecute = [&](const QStringList &lines) {
            print("execute:" + lines.join('|'));
            const QStringList words = lines.value(0).split(' ');
            if (words[0] == "count") { // sets Value to 1, 2, ... N
                for (int i = 1; i <= words.value(1).toInt(); ++i)
                    server.setItemText("Test", "Value", QString::number(i));
            } else if (words[0] == "hang") { // a GUI thread stuck in a busy wait
                QThread::msleep(words.value(1).toULong());
            } else if (words[0] == "quit") {
                app.quit();
            }
        },
        .onPoke = [&](const QString &item, const QString &text) {
            print("poke:" + item + '=' + text);
            server.setItemText("Test", item, text);
        },
        .onOpen = [&] { print("open"); },
        .onClose = {},
    });
    server.setItemText("Test", "Value", "initial");
    server.addItem("Test", "Empty");
    if (!server.start()) {
        print("failed:" + server.errorString());
        return 1;
    }
    print("ready");
    return app.exec();
}
