#pragma once
// The order dialog "Sort Selected Satellites": shows the SatelliteOrder; the
// user drags entries of "New Order" with the mouse.

#include "catalogue/SatelliteOrder.h"

#include <QDialog>

class QListWidget;

namespace velkora::catalogue {

class SatelliteOrderDialog : public QDialog {
    Q_OBJECT
public:
    explicit SatelliteOrderDialog(SatelliteOrder &order, QWidget *parent = nullptr);

    // Opens the order and shows the dialog; false when the group list cannot be read.
    bool openDialog();

signals:
    // "Save" stored the new order: the selection dialog closes too.
    void saved();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();
    void save();
    void showHelp();

    SatelliteOrder &m_order;
    QListWidget *m_groups;
    QListWidget *m_oldOrder;
    QListWidget *m_newOrder;
};

} // namespace velkora::catalogue
