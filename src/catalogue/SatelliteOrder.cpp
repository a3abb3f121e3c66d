/*
 * Backs the order dialog. open() loads the group names, and chooseGroup() loads one group's
 * selection into both lists. Press/release pairs drive move() on the new list only, and save()
 * writes that list back.
 */
#include "catalogue/SatelliteOrder.h"

#include "catalogue/CatalogueMessages.h"
#include "catalogue/GroupList.h"
#include "platform/SettingsFile.h"

namespace velkora::catalogue {

SatelliteOrder::SatelliteOrder(CatalogueFolders folders, platform::DialogService &dialogs)
    : m_folders(std::move(folders)), m_dialogs(dialogs)
{
}

bool SatelliteOrder::open()
{
    try {
        m_groups = readGroupNames(m_folders);
        return true;
    } catch (const platform::SettingsError &e) {
        m_dialogs.error(QString::fromStdString(e.what()));
        return false;
    }
}

void SatelliteOrder::chooseGroup(int position)
{
    // value() yields an empty string for a position outside the list, which leaves both orders
    // empty and makes save() refuse.
    m_group = m_groups.value(position);
    m_oldOrder.clear();
    m_pressed = -1;
    if (!m_group.isEmpty()) {
        try {
            m_oldOrder = readGroupSelection(m_folders, m_group);
        } catch (const platform::SettingsError &) {
            m_dialogs.warn(messages::groupFileMissing(m_group));
            m_group.clear();
        }
    }
    m_newOrder = m_oldOrder;
}

void SatelliteOrder::press(int position)
{
    m_pressed = position;
}

void SatelliteOrder::release(int position)
{
    // A release without a preceding press (m_pressed still -1) moves nothing.
    if (m_pressed >= 0)
        move(m_pressed, position);
    m_pressed = -1;
}

void SatelliteOrder::move(int from, int to)
{
    const int size = static_cast<int>(m_newOrder.size());
    if (from < 0 || from >= size || to < 0 || to >= size || from == to)
        return;
    // The entry is copied before the erase. Example: [A,B,C,D] with from 0 and to 2 becomes
    // [B,C,D], then [B,C,A,D], so the entry lands at index `to` of the result.
    const SelectedSatellite moved = m_newOrder[static_cast<std::size_t>(from)];
    m_newOrder.erase(m_newOrder.begin() + from);
    m_newOrder.insert(m_newOrder.begin() + to, moved);
}

bool SatelliteOrder::save()
{
    if (m_group.isEmpty())
        return false;
    try {
        // Entries move with their flags, so each satellite keeps the flag it had.
        writeGroupSelection(m_folders, m_group, m_newOrder);
    } catch (const platform::SettingsError &e) {
        m_dialogs.error(QString::fromStdString(e.what()));
        return false;
    }
    m_dialogs.inform(messages::restartRequired());
    return true;
}

} // namespace velkora::catalogue
