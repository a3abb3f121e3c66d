#include "tracker/DataServer.h"

namespace velkora::tracker {

DataServer::DataServer(const QString &service, std::function<void()> onStatusOpened, const QString &socketFolder)
    : m_server(service, socketFolder)
{
    platform::DdeServer::TopicHandlers status;
    status.onOpen = std::move(onStatusOpened);
    m_server.addTopic(kStatusTopic, status);
    m_server.addItem(kStatusTopic, kStatusItem);
    m_server.addTopic(kDataTopic);
    m_server.addItem(kDataTopic, kDataItem);
}

} // namespace velkora::tracker
