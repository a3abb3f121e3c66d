/*
 * Shows a SatelliteOrder in three lists: the groups, the old order and the new order. Choosing a
 * group tells the order and rebuilds both order lists. A mouse press and release on New Order go
 * to press and release with the row under the pointer, and the lists are rebuilt after the
 * release. openDialog fills the group list and starts with chooseGroup(-1); Save hides the window
 * and emits saved only when the order was stored.
 */
#include "catalogue/ui/SatelliteOrderDialog.h"

#include "catalogue/ui/SortHelpDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

namespace velkora::catalogue {

SatelliteOrderDialog::SatelliteOrderDialog(SatelliteOrder &order, QWidget *parent)
    : QDialog(parent), m_order(order), m_groups(new QListWidget), m_oldOrder(new QListWidget),
      m_newOrder(new QListWidget)
{
    setWindowTitle("Sort Selected Satellites");
    // Mouse events arrive at the list's viewport, not the list widget, so the filter goes there.
    m_newOrder->viewport()->installEventFilter(this);
    connect(m_groups, &QListWidget::currentRowChanged, this, [this](int row) {
        m_order.chooseGroup(row);
        refresh();
    });
    auto *save = new QPushButton("Save");
    auto *help = new QPushButton("Help");
    connect(save, &QPushButton::clicked, this, &SatelliteOrderDialog::save);
    connect(help, &QPushButton::clicked, this, &SatelliteOrderDialog::showHelp);

    auto *layout = new QGridLayout(this);
    layout->addWidget(m_groups, 1, 0);
    layout->addWidget(new QLabel("Old Order"), 0, 1);
    layout->addWidget(m_oldOrder, 1, 1);
    layout->addWidget(new QLabel("New Order"), 0, 2);
    layout->addWidget(m_newOrder, 1, 2);
    layout->addWidget(save, 2, 1);
    layout->addWidget(help, 2, 2);
}

bool SatelliteOrderDialog::openDialog()
{
    if (!m_order.open())
        return false;
    // Blocked so that filling the list sends no currentRowChanged and chooseGroup is not called
    // for passing rows.
    const QSignalBlocker block(m_groups);
    m_groups->clear();
    m_groups->addItems(m_order.groups());
    // The blocker stopped the signal, so chooseGroup is called here by hand with -1, the row for
    // none.
    m_order.chooseGroup(-1);
    refresh();
    show();
    return true;
}

void SatelliteOrderDialog::refresh()
{
    const auto fill = [](QListWidget *list, const std::vector<SelectedSatellite> &satellites) {
        list->clear();
        for (const SelectedSatellite &satellite : satellites)
            list->addItem(satellite.name);
    };
    fill(m_oldOrder, m_order.oldOrder());
    fill(m_newOrder, m_order.newOrder());
}

bool SatelliteOrderDialog::eventFilter(QObject *watched, QEvent *event)
{
    const bool press = event->type() == QEvent::MouseButtonPress;
    if (watched == m_newOrder->viewport() && (press || event->type() == QEvent::MouseButtonRelease)) {
        // Off any item indexAt gives an invalid index whose row is -1, and press and release
        // receive it as is.
        const QModelIndex index = m_newOrder->indexAt(static_cast<QMouseEvent *>(event)->position().toPoint());
        if (press) {
            m_order.press(index.row());
        } else {
            m_order.release(index.row());
            // The lists are rebuilt and the row under the pointer becomes current.
            refresh();
            m_newOrder->setCurrentRow(index.row());
        }
    }
    // The event is not consumed, so the list still handles the click itself.
    return QDialog::eventFilter(watched, event);
}

void SatelliteOrderDialog::save()
{
    // A failed save leaves the window open.
    if (m_order.save()) {
        hide();
        emit saved();
    }
}

void SatelliteOrderDialog::showHelp()
{
    auto *help = new SortHelpDialog(this);
    // Each Help press makes a new window that deletes itself when closed.
    help->setAttribute(Qt::WA_DeleteOnClose);
    help->show();
}

} // namespace velkora::catalogue
