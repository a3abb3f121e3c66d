#pragma once
// The tracker's data server: the pass status and the data line of the main
// satellite, offered to other programs under the tracker's service name.

#include "platform/dde/DdeServer.h"

#include <QString>

#include <functional>

namespace velkora::tracker {

inline constexpr const char *kStatusTopic = "DdeServConv";
inline constexpr const char *kStatusItem = "DdeServItem";
inline constexpr const char *kDataTopic = "VelkoraDdeConv";
inline constexpr const char *kDataItem = "VelkoraDdeItem";

class DataServer {
public:
    // service: the program file's name up to its first "."; onStatusOpened runs
    // when a client opens a conversation on the status topic. An edition offers
    // only the topics it has; publishing to a missing one does nothing.
    DataServer(const QString &service, std::function<void()> onStatusOpened, const QString &socketFolder = {},
               bool statusTopic = true, bool dataTopic = true);

    // False (with the reason in errorString()) when the service cannot be offered;
    // the tracker then runs without it.
    bool start() { return m_server.start(); }
    QString errorString() const { return m_server.errorString(); }

    void publishStatus(const QString &text) { m_server.setItemText(kStatusTopic, kStatusItem, text); }
    void publishData(const QString &line) { m_server.setItemText(kDataTopic, kDataItem, line); }
    // What a client reads now.
    QString statusText() const { return m_server.itemText(kStatusTopic, kStatusItem); }
    QString dataLine() const { return m_server.itemText(kDataTopic, kDataItem); }

private:
    platform::dde::DdeServer m_server;
};

} // namespace velkora::tracker
