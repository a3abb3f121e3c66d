#pragma once
// The serving side of conversations: a service with topics and text items.
// Clients request items, hold advise links on them, execute macros and poke
// items. Runs on the caller's event loop; nothing here blocks.

#include "platform/dde/DdeFrame.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QLocalServer;
class QLocalSocket;
class QTimer;

namespace velkora::platform::dde {

class DdeServer {
public:
    struct TopicHandlers {
        // The macro text, split into lines (no line at all for an empty text).
        std::function<void(const QStringList &lines)> onExecute;
        std::function<void(const QString &item, const QString &text)> onPoke;
        // A client opened a conversation on the topic.
        std::function<void()> onOpen;
        // A conversation on the topic ended, whichever side ended it (a
        // client that quit, crashed or sent garbage).
        std::function<void(quint64 conversation)> onClose;
    };

    // Connections beyond this many are refused, so idle clients cannot use up
    // the process's descriptors.
    static constexpr int kMaxClients = 64;
    // A connection whose frame has not arrived whole this long after its
    // first bytes (or the last whole frame) is closed.
    static constexpr int kFrameTimeoutMs = 5000;

    // An empty socket folder means the default one.
    explicit DdeServer(QString service, QString socketFolder = {});
    ~DdeServer();
    DdeServer(const DdeServer &) = delete;
    DdeServer &operator=(const DdeServer &) = delete;

    // Starts serving. Fails (with errorString()) when the socket folder is not
    // private or another live process already serves this service; a socket
    // left behind by a dead process is replaced. Should the listener fail
    // later (the toolkit closes it when it cannot accept), that is reported
    // once on stderr and the service listens again.
    bool start();
    const QString &errorString() const { return m_error; }

    // Topic and item names are compared without case.
    void addTopic(const QString &topic, TopicHandlers handlers = {});
    // Registers an item with empty text, so requests find it before its first
    // publication. The topic must exist.
    void addItem(const QString &topic, const QString &item);
    // Sets (and registers) an item's text and notifies its advise links.
    void setItemText(const QString &topic, const QString &item, const QString &text);
    QString itemText(const QString &topic, const QString &item) const;
    // While a handler runs: the conversation whose message it handles, as
    // onClose names it later (so a server can tell its clients apart).
    quint64 currentConversation() const { return m_current; }

private:
    struct Topic;
    struct Client;

    bool listen();
    void checkListener();
    void acceptClients();
    void watchFrame(Client &client, bool progressed);
    void readClient(Client &client);
    void handle(Client &client, const DdeMessage &message);
    void answerItem(Client &client, const QByteArray &id, const QString &item, bool advise);
    void send(Client &client, const QByteArray &frame);
    void drop(Client &client);
    void purgeDropped();
    Topic *findTopic(const QString &topic);
    const Topic *findTopic(const QString &topic) const;

    QString m_service;
    QString m_folder;
    QString m_error;
    std::unique_ptr<QLocalServer> m_server;
    std::unique_ptr<QTimer> m_listenerCheck;
    bool m_listenerLost = false;
    std::map<QString, Topic> m_topics; // keyed by lower-case name
    std::vector<std::unique_ptr<Client>> m_clients;
    quint64 m_nextConversation = 1;
    quint64 m_current = 0;
};

} // namespace velkora::platform::dde
