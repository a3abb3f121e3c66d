/*
 * Shows one element set of an ElementDisplay as a one-column table whose rows carry the display's
 * labels. Edits and Prev./Next go to the display, and the table is then rebuilt from the display's
 * values. Every way of closing passes through done, which closes the display once.
 */
#include "catalogue/ui/ElementSetDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace velkora::catalogue {

ElementSetDialog::ElementSetDialog(ElementDisplay &display, QWidget *parent)
    : QDialog(parent), m_display(display), m_index(new QLabel),
      m_values(new QTableWidget(ElementDisplay::RowCount, 1))
{
    setWindowTitle(display.caption());
    m_values->setVerticalHeaderLabels(ElementDisplay::labels());
    m_values->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_values->horizontalHeader()->hide();
    m_values->horizontalHeader()->setStretchLastSection(true);
    // Editing starts only by double click or the platform's edit key, not by typing over a cell.
    m_values->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    // The edit goes to the display by row; refresh blocks the table's signals, so rebuilding it
    // does not fire itemChanged again.
    connect(m_values, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        m_display.edit(item->row(), item->text());
        refresh();  // a refused value shows the old one again
    });

    auto *prev = new QPushButton("Prev.");
    auto *next = new QPushButton("Next");
    auto *quit = new QPushButton("Quit");
    connect(prev, &QPushButton::clicked, this, [this] { step(&ElementDisplay::previous); });
    connect(next, &QPushButton::clicked, this, [this] { step(&ElementDisplay::next); });
    connect(quit, &QPushButton::clicked, this, &QDialog::close);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_index);
    buttons->addWidget(prev);
    buttons->addWidget(next);
    buttons->addWidget(quit);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_values);
    layout->addLayout(buttons);
    resize(460, 520);
    refresh();
}

void ElementSetDialog::refresh()
{
    // Without the blocker, each setItem below would arrive as a user edit and go back to the
    // display.
    const QSignalBlocker block(m_values);
    m_index->setText(m_display.indexText());
    // values.value(row) gives an empty string for rows beyond the values the display returns.
    const QStringList values = m_display.values();
    for (int row = 0; row < ElementDisplay::RowCount; ++row) {
        auto *item = new QTableWidgetItem(values.value(row));
        // Rows the display marks read-only lose the editable flag, so a double click does nothing
        // there.
        if (!ElementDisplay::isEditable(row))
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        m_values->setItem(row, 0, item);
    }
}

// move is a member of ElementDisplay such as previous or next; it is called on the display, then
// the table is rebuilt.
void ElementSetDialog::step(void (ElementDisplay::*move)())
{
    (m_display.*move)();
    refresh();
}

void ElementSetDialog::done(int result)
{
    // The flag lets only the first call to done close the display.
    if (!m_closed) {
        m_closed = true;
        m_display.close();
    }
    QDialog::done(result);
}

} // namespace velkora::catalogue
