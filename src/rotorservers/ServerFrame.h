#pragma once
// What every rotor server shares: the DDE service with topic "RotServConv",
// the commands "ClientOn" and "Close", the close delay, the quit procedure
// and the window-position file. A tracker whose conversation ends without
// "Close" (it crashed or was killed) no longer counts as connected.

#include "platform/DialogService.h"
#include "platform/dde/DdeServer.h"

#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <vector>

namespace velkora::rotorservers {

struct ServerIdentity {
    QString service;        // the program file name without extension
    QString caption;        // main window caption
    QString settingsFolder; // the server's own folder, ending with "/"
    QString positionFile;   // file name inside it
    int closeTickMs = 1000; // close timer period
    int closeTickLimit = 1; // the server ends when the count exceeds this
};

// The hardware side of a server.
class ServerHardware {
public:
    virtual ~ServerHardware() = default;
    // A command with a blank: the azimuth and elevation texts.
    virtual void target(const QString &command) = 0;
    // A macro without any line: servers that hold a motor apply their last
    // target again; the others ignore it.
    virtual void repeatTarget() {}
    // "Close" arrived, or the tracker vanished: any motion stops at once and
    // nothing more is sent until the next target.
    virtual void stopMotion() {}
    // The program ends: outputs off, interface closed.
    virtual void shutDown() = 0;
};

struct WindowPlace {
    int left = 0;
    int top = 0;
};

class ServerFrame {
public:
    ServerFrame(ServerIdentity identity, ServerHardware &hardware, QString socketFolder = {});

    // A further topic that shares the connected and close-pending flags: its
    // "ClientOn" and "Close" act as on the rotor topic ("Close" after
    // beforeClose), every other first line goes to command. Add before start().
    struct SharedTopic {
        QString name;
        std::function<void(const QString &command)> command;
        std::function<void()> beforeClose;
    };
    void addSharedTopic(SharedTopic topic) { m_sharedTopics.push_back(std::move(topic)); }

    enum class Start { Serving, AlreadyRunning, NoService };
    // Serves the topic. AlreadyRunning: another process serves this service
    // (and holds its port); NoService: see errorString().
    Start start();
    QString errorString() const { return m_dde.errorString(); }

    // One executed macro on the rotor topic, split into lines.
    void execute(const QStringList &lines);
    // One executed macro on a shared topic.
    void executeShared(const SharedTopic &topic, const QStringList &lines);
    // The quit procedure: writes the window position; while connected it
    // refuses (false) and the program runs on; otherwise it shuts the
    // hardware down and asks the program to end.
    bool quit();
    // The quit procedure even while connected: the system asks the program
    // to end (a signal), and a tracker cannot keep it alive.
    void quitNow();

    bool connected() const { return m_connected; }
    bool closePending() const { return m_closePending; }
    const ServerIdentity &identity() const { return m_identity; }

    // The window position file: two lines, left and top.
    WindowPlace readWindowPlace() const;
    void setWindowPlace(WindowPlace place) { m_place = place; }

    // The window follows the state: minimised and "Quit" disabled while connected.
    std::function<void(bool connected)> onConnectedChanged;
    // The program is to end now.
    std::function<void()> onEnd;

private:
    void clientOn();
    void close();
    void closeTick();
    void conversationClosed(quint64 conversation);
    void setConnected(bool connected);
    void writeWindowPlace() const;

    ServerIdentity m_identity;
    ServerHardware &m_hardware;
    QString m_socketFolder;
    platform::dde::DdeServer m_dde;
    QTimer m_closeTimer;
    int m_closeCount = 0;
    bool m_connected = false;
    bool m_closePending = false;
    quint64 m_client = 0; // the conversation that sent "ClientOn"
    WindowPlace m_place;
    std::vector<SharedTopic> m_sharedTopics;
};

inline constexpr const char *kRotorServerTopic = "RotServConv";

// Said by a second copy of a server before it ends.
QString alreadyRunningMessage(const QString &program);

// Starts the frame's service. False when another copy serves it: the user is
// told and this copy ends. Without a DDE link the server runs on and says so.
bool startServing(ServerFrame &frame, const QString &program, platform::DialogService &dialogs);

} // namespace velkora::rotorservers
