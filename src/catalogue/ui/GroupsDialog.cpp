/*
 * Lists the GroupChooser's group names and forwards highlighting, OK, Edit, New, Remove and Cancel
 * to it. openDialog must open the chooser before the list is filled and shown. The way out through
 * choose emits finishedChoosing with whether the outcome was EditSelection; reject emits false,
 * and only while the chooser is still open.
 */
#include "catalogue/ui/GroupsDialog.h"

#include "catalogue/ui/AddGroupDialog.h"
#include "catalogue/ui/RemoveGroupDialog.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace velkora::catalogue {

GroupsDialog::GroupsDialog(GroupChooser &chooser, QWidget *parent)
    : QDialog(parent), m_chooser(chooser), m_groups(new QListWidget)
{
    setWindowTitle("Sat-Groups");
    connect(m_groups, &QListWidget::currentRowChanged, this, [this](int row) { m_chooser.highlight(row); });
    // A double click works as OK.
    connect(m_groups, &QListWidget::itemDoubleClicked, this, [this] { choose(GroupChooser::Choice::Ok); });

    auto *buttons = new QVBoxLayout;
    // Each caption with its action, made into the button column in this order.
    const std::pair<const char *, std::function<void()>> actions[] = {
        {"OK", [this] { choose(GroupChooser::Choice::Ok); }},
        {"Edit", [this] { choose(GroupChooser::Choice::Edit); }},
        {"New", [this] { addGroup(); }},
        {"Remove", [this] { removeGroup(); }},
        {"Cancel", [this] { reject(); }},
    };
    for (const auto &[caption, action] : actions) {
        auto *b = new QPushButton(caption);
        // With autoDefault off, Enter in the list presses no button.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, action);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_groups);
    layout->addLayout(buttons);
}

bool GroupsDialog::openDialog()
{
    // When the chooser cannot open, the dialog stays hidden and the caller gets false.
    if (!m_chooser.open())
        return false;
    refresh();
    show();
    return true;
}

void GroupsDialog::refresh()
{
    // Blocked so that clear and setCurrentRow do not send row changes back to the chooser's
    // highlight.
    const QSignalBlocker block(m_groups);
    m_groups->clear();
    m_groups->addItems(m_chooser.names());
    m_groups->setCurrentRow(m_chooser.highlighted());
}

void GroupsDialog::choose(GroupChooser::Choice choice)
{
    const GroupChooser::Outcome outcome = m_chooser.choose(choice);
    // Hidden rather than rejected, so reject's cancel and its own finishedChoosing do not run
    // after a choice.
    hide();
    emit finishedChoosing(outcome == GroupChooser::Outcome::EditSelection);
}

void GroupsDialog::addGroup()
{
    // An empty answer from ask changes nothing.
    if (const auto name = AddGroupDialog::ask(this)) {
        m_chooser.addGroup(*name);
        refresh();
    }
}

void GroupsDialog::removeGroup()
{
    if (RemoveGroupDialog::confirm(m_chooser.highlightedName(), this)) {
        m_chooser.removeHighlighted();
        refresh();
    }
}

void GroupsDialog::reject()
{
    // Only an open chooser is cancelled and reported; otherwise the window just closes.
    if (m_chooser.isOpen()) {
        m_chooser.cancel();
        emit finishedChoosing(false);
    }
    QDialog::reject();
}

} // namespace velkora::catalogue
