/*
 * Builds the Observer Setup form, passes every user action to its ObserverSetup model and then
 * redraws from the model. The table lists the six items in kObserverItems order, so a row number
 * and the enum value are the same and are cast into each other. The line edit below the table is
 * the only place where values change. Showing the dialog reloads the model and starts a
 * once-a-second clock, and hiding it stops the clock.
 */
#include "observer/ui/ObserverSetupDialog.h"

#include <QApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

namespace velkora::observer {

ObserverSetupDialog::ObserverSetupDialog(tracker::TrackerSession &session, platform::DialogService &dialogs, QWidget *parent)
    : QDialog(parent), m_session(session), m_dialogs(dialogs), m_model(session, dialogs)
{
    setWindowTitle("Observer Setup");
    auto *layout = new QGridLayout(this);

    m_items = new QTableWidget(static_cast<int>(kObserverItems.size()), 2, this);
    m_items->horizontalHeader()->hide();
    m_items->verticalHeader()->hide();
    m_items->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_items->horizontalHeader()->setStretchLastSection(true);
    m_items->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_items->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells cannot be edited in place, so every change passes the model's check in the line edit.
    m_items->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int row = 0; row < m_items->rowCount(); ++row) {
        m_items->setItem(row, 0, new QTableWidgetItem(observerItemName(kObserverItems[row])));
        m_items->setItem(row, 1, new QTableWidgetItem);
    }
    layout->addWidget(m_items, 0, 0, 1, 3);

    layout->addWidget(m_field = new QLineEdit, 1, 0, 1, 2);
    m_field->setToolTip("Changes have to be done in this field");
    layout->addWidget(m_correct = new QLabel(kPleaseCorrect), 1, 2);
    m_correct->setStyleSheet("color: red");
    m_correct->hide();

    auto *help = new QPushButton("Help");
    m_locatorToDegrees = new QPushButton("Locator > Degs.");
    m_degreesToLocator = new QPushButton("Degs. > Locator");
    auto *storeButton = new QPushButton("Store");
    layout->addWidget(help, 2, 0);
    layout->addWidget(m_locatorToDegrees, 2, 1);
    layout->addWidget(m_degreesToLocator, 2, 2);
    layout->addWidget(m_clock = new QLabel, 3, 0, 1, 2);
    layout->addWidget(storeButton, 3, 2);

    m_clockTimer = new QTimer(this);
    m_clockTimer->setInterval(1000);

    connect(m_items, &QTableWidget::currentCellChanged, this, [this](int row) { selectRow(row); });
    // textEdited fires only for user typing and not for the setText in selectRow, so loading a
    // row's text into the field does not run edit again.
    connect(m_field, &QLineEdit::textEdited, this, [this](const QString &text) {
        askForCorrection(!m_model.edit(m_model.selected(), text));
        // The table cell follows the model, which may hold '0' or the previous value instead of
        // what was typed.
        m_items->item(static_cast<int>(m_model.selected()), 1)->setText(m_model.text(m_model.selected()));
    });
    connect(help, &QPushButton::clicked, this, [this] { m_dialogs.inform(observerItemHelp(m_model.selected())); });
    connect(m_locatorToDegrees, &QPushButton::clicked, this, [this] {
        askForCorrection(!m_model.locatorToDegrees());
        refresh();
    });
    connect(m_degreesToLocator, &QPushButton::clicked, this, [this] {
        m_model.degreesToLocator();
        refresh();
    });
    connect(storeButton, &QPushButton::clicked, this, &ObserverSetupDialog::store);
    connect(m_clockTimer, &QTimer::timeout, this, &ObserverSetupDialog::showClock);
}

void ObserverSetupDialog::showEvent(QShowEvent *event)
{
    // Every showing reloads from the session, so edits that were not stored in a previous showing
    // are dropped.
    m_model.load();
    askForCorrection(false);
    refresh();
    showClock();
    m_clockTimer->start();
    QDialog::showEvent(event);
}

void ObserverSetupDialog::hideEvent(QHideEvent *event)
{
    m_clockTimer->stop();
    QDialog::hideEvent(event);
}

void ObserverSetupDialog::selectRow(int row)
{
    // The table reports -1 when it has no current cell.
    if (row < 0)
        return;
    m_model.select(kObserverItems[row]);
    m_field->setText(m_model.text(m_model.selected()));
    m_locatorToDegrees->setEnabled(m_model.locatorToDegreesEnabled());
    m_degreesToLocator->setEnabled(m_model.degreesToLocatorEnabled());
}

// Shows the model's texts and its selected item.
void ObserverSetupDialog::refresh()
{
    for (int row = 0; row < m_items->rowCount(); ++row)
        m_items->item(row, 1)->setText(m_model.text(kObserverItems[row]));
    const int selected = static_cast<int>(m_model.selected());
    // setCurrentCell reaches selectRow through currentCellChanged only when the row changes. An
    // unchanged row is therefore selected directly, so the field and buttons are still refreshed.
    if (m_items->currentRow() != selected)
        m_items->setCurrentCell(selected, 1);
    else
        selectRow(selected);
}

void ObserverSetupDialog::askForCorrection(bool needed)
{
    m_correct->setVisible(needed);
    if (needed)
        QApplication::beep();
}

void ObserverSetupDialog::store()
{
    const QWidget *main = parentWidget();
    // The main window's place is taken from the parent; without a parent, the session's stored
    // position is written back.
    const int top = main ? main->y() : m_session.windowPosition.top;
    const int left = main ? main->x() : m_session.windowPosition.left;
    if (m_model.store(top, left)) {
        accept();
        return;
    }
    // After an invalid locator the model has selected the locator, and refresh moves the table and
    // field there.
    refresh();
}

void ObserverSetupDialog::showClock()
{
    m_clock->setText(m_model.clockText(QDateTime::currentDateTime()));
}

} // namespace velkora::observer
