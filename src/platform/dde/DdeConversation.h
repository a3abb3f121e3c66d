#pragma once
// The client side of one conversation (service + topic). Execute and poke
// hand their text over and return at once; request and advise wait a short,
// bounded time for the answer. An absent or vanished server costs nothing:
// execute and poke are dropped, request gives no value.

#include "platform/dde/DdeFrame.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QLocalSocket;

namespace velkora::platform::dde {

class DdeConversation {
public:
    using ChangeHandler = std::function<void(const QString &text)>;

    static constexpr int kAnswerTimeoutMs = 1000;

    // An empty socket folder means the default one.
    explicit DdeConversation(QString socketFolder = {});
    ~DdeConversation();
    DdeConversation(const DdeConversation &) = delete;
    DdeConversation &operator=(const DdeConversation &) = delete;

    // Opens the conversation (closing any earlier one). False, with a one-line
    // errorString(), when the service is absent or refuses the topic. A server
    // too busy to answer in time counts as connected: what is sent waits for it.
    bool connect(const QString &service, const QString &topic, int timeoutMs = kAnswerTimeoutMs);
    bool isConnected() const;
    const QString &errorString() const { return m_error; }

    void execute(const QString &macro);
    void poke(const QString &item, const QString &text);
    // The item's current text; nothing (with errorString()) when there is no
    // such item or no answer in time.
    std::optional<QString> request(const QString &item, int timeoutMs = kAnswerTimeoutMs);
    // Holds an advise link: onChange gets every later text of the item, on the
    // event loop. False when the item does not exist or there is no answer.
    bool advise(const QString &item, ChangeHandler onChange, int timeoutMs = kAnswerTimeoutMs);
    // Called once when an open conversation ends from the server's side.
    void setDisconnectedHandler(std::function<void()> handler) { m_onDisconnected = std::move(handler); }

    void disconnect();

private:
    void send(const QByteArray &frame);
    void readIncoming();
    void handle(const DdeMessage &message);
    std::optional<QByteArray> askItem(DdeMessageType type, const QString &item, int timeoutMs);
    std::optional<DdeMessage> awaitReply(std::uint32_t id, int timeoutMs);
    void deliver(const QString &item, const QString &text);
    void deliverDeferred();
    void lose();

    enum class Answer { Pending, Welcome, Refuse };

    QString m_folder;
    QString m_error;
    QObject m_context; // scopes queued calls and signal connections to this object
    std::unique_ptr<QLocalSocket> m_socket;
    DdeFrameReader m_reader;
    Answer m_answer = Answer::Pending;
    std::uint32_t m_nextId = 1;
    std::uint32_t m_awaitedId = 0;
    std::optional<DdeMessage> m_reply;
    bool m_waiting = false;
    std::vector<std::pair<QString, QString>> m_deferred; // changes seen while waiting
    std::map<QString, ChangeHandler> m_handlers;         // keyed by lower-case item
    std::function<void()> m_onDisconnected;
};

} // namespace velkora::platform::dde
