#pragma once
// The order dialog ("Sort Selected Satellites"): a group's selected satellites
// in "Old Order" and "New Order"; the user drags entries of "New Order" with
// the mouse and saves the new order into the group list file.

#include "catalogue/GroupSelection.h"
#include "platform/DialogService.h"

#include <QStringList>

#include <vector>

namespace velkora::catalogue {

class SatelliteOrder {
public:
    SatelliteOrder(CatalogueFolders folders, platform::DialogService &dialogs);

    // Reads the group names; false (with the platform's message) when it cannot.
    bool open();
    const QStringList &groups() const { return m_groups; }

    // Shows the group's list file in both orders.
    void chooseGroup(int position);
    const QString &group() const { return m_group; }
    const std::vector<SelectedSatellite> &oldOrder() const { return m_oldOrder; }
    const std::vector<SelectedSatellite> &newOrder() const { return m_newOrder; }

    // Mouse button down over an entry of "New Order", and up over another.
    void press(int position);
    void release(int position);
    // Removes the entry at `from` and inserts it at `to`.
    void move(int from, int to);

    // "Save": the file is written in the new order, each satellite with the
    // flag it had in the old order. Returns true when the selection and order
    // dialogs are to close.
    bool save();

private:
    CatalogueFolders m_folders;
    platform::DialogService &m_dialogs;
    QStringList m_groups;
    QString m_group;
    std::vector<SelectedSatellite> m_oldOrder;
    std::vector<SelectedSatellite> m_newOrder;
    int m_pressed = -1;
};

} // namespace velkora::catalogue
