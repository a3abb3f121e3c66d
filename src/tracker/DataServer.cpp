/*
 * Sets up the DDE server with a status topic and a data topic, each with one item. The constructor
 * flags choose which topics this edition offers. Only the status topic gets an open handler.
 */
#include "tracker/DataServer.h"

namespace velkora::tracker {

DataServer::DataServer(const QString &service, std::function<void()> onStatusOpened, const QString &socketFolder,
                       bool statusTopic, bool dataTopic)
    : m_server(service, socketFolder)
{
    if (statusTopic) {
        platform::dde::DdeServer::TopicHandlers status;
        status.onOpen = std::move(onStatusOpened);
        // The item must be added under an existing topic, so the topic comes first.
        m_server.addTopic(kStatusTopic, status);
        m_server.addItem(kStatusTopic, kStatusItem);
    }
    if (dataTopic) {
        // The data topic has no handlers; clients only read its item.
        m_server.addTopic(kDataTopic);
        m_server.addItem(kDataTopic, kDataItem);
    }
}

} // namespace velkora::tracker
