/*
 * A dialog that pages through element sets by way of an ElementDisplay: fixed labels on the left,
 * the current set's values in a list on the right, Prev. and Next to move, Quit to close. Every
 * change, whether an edit or a step, goes to the ElementDisplay first. refresh then rebuilds the
 * list from it, so the widget keeps no values of its own. Every way of closing ends in done, which
 * tells the display.
 */
#include "catalogue/ui/TTLEDisplDfm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace velkora::catalogue {

TTLEDisplDfm::TTLEDisplDfm(ElementDisplay &display, QWidget *parent)
    : QDialog(parent), m_display(display), m_index(new QLabel), m_values(new QListWidget)
{
    setWindowTitle(display.caption());
    // Editing starts on a double-click or the platform's edit key, and only on rows refresh marks
    // editable.
    m_values->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    connect(m_values, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        // The row number is the value's index as the display counts it.
        m_display.edit(m_values->row(item), item->text());
        refresh();  // a refused value shows the old one again
    });

    auto *labels = new QVBoxLayout;
    for (const QString &label : ElementDisplay::labels())
        labels->addWidget(new QLabel(label));
    labels->addStretch();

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

    auto *layout = new QGridLayout(this);
    layout->addLayout(labels, 0, 0);
    layout->addWidget(m_values, 0, 1);
    layout->addLayout(buttons, 1, 0, 1, 2);
    refresh();
}

void TTLEDisplDfm::refresh()
{
    // Blocks itemChanged while the items are created; otherwise filling the list would send each
    // row to edit.
    const QSignalBlocker block(m_values);
    m_index->setText(m_display.indexText());
    m_values->clear();
    const QStringList values = m_display.values();
    for (int row = 0; row < values.size(); ++row) {
        auto *item = new QListWidgetItem(values[row], m_values);
        // Only rows that the display names editable get the flag; the rest stay read-only.
        if (ElementDisplay::isEditable(row))
            item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
}

void TTLEDisplDfm::step(void (ElementDisplay::*move)())
{
    (m_display.*move)();
    refresh();
}

void TTLEDisplDfm::done(int result)
{
    // Quit, Escape and the title bar all reach done; m_closed makes the display's close run at
    // most once.
    if (!m_closed) {
        m_closed = true;
        m_display.close();
    }
    QDialog::done(result);
}

} // namespace velkora::catalogue
