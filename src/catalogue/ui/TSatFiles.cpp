/*
 * A group-picking dialog that mirrors a GroupChooser. The list shows the chooser's names and
 * highlight, each button forwards to the chooser, and the list is then redrawn from it. openDialog
 * starts a choice and shows the dialog without blocking. A choice ends through choose or reject,
 * and both emit finishedChoosing, true only when the chooser's outcome asks to edit the selection.
 */
#include "catalogue/ui/TSatFiles.h"

#include "catalogue/ui/TAddGroup.h"
#include "catalogue/ui/TDelGroup.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace velkora::catalogue {

TSatFiles::TSatFiles(GroupChooser &chooser, QWidget *parent)
    : QDialog(parent), m_chooser(chooser), m_groups(new QListWidget)
{
    setWindowTitle("Sat-Groups");
    // Row changes go straight to the chooser; refresh blocks this signal so that rebuilding the
    // list does not move the chooser's highlight.
    connect(m_groups, &QListWidget::currentRowChanged, this, [this](int row) { m_chooser.highlight(row); });
    // A double-click acts like the OK button.
    connect(m_groups, &QListWidget::itemDoubleClicked, this, [this] { choose(GroupChooser::Choice::Ok); });

    auto *buttons = new QVBoxLayout;
    const std::pair<const char *, std::function<void()>> actions[] = {
        {"OK", [this] { choose(GroupChooser::Choice::Ok); }},
        {"Edit", [this] { choose(GroupChooser::Choice::Edit); }},
        {"New", [this] { addGroup(); }},
        {"Remove", [this] { removeGroup(); }},
        {"Cancel", [this] { reject(); }},
    };
    for (const auto &[caption, action] : actions) {
        auto *b = new QPushButton(caption);
        // Keeps the buttons from becoming the dialog's default, so Enter does not press one of
        // them.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, action);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_groups);
    layout->addLayout(buttons);
}

bool TSatFiles::openDialog()
{
    // When the chooser will not open, nothing is shown and the caller learns this from false.
    if (!m_chooser.open())
        return false;
    refresh();
    show();
    return true;
}

void TSatFiles::refresh()
{
    const QSignalBlocker block(m_groups);
    m_groups->clear();
    m_groups->addItems(m_chooser.names());
    m_groups->setCurrentRow(m_chooser.highlighted());
}

void TSatFiles::choose(GroupChooser::Choice choice)
{
    const GroupChooser::Outcome outcome = m_chooser.choose(choice);
    // Hides rather than rejects, so reject does not also cancel the choice just made.
    hide();
    emit finishedChoosing(outcome == GroupChooser::Outcome::EditSelection);
}

void TSatFiles::addGroup()
{
    if (const auto name = TAddGroup::ask(this)) {
        m_chooser.addGroup(*name);
        refresh();
    }
}

void TSatFiles::removeGroup()
{
    if (TDelGroup::confirm(m_chooser.highlightedName(), this)) {
        m_chooser.removeHighlighted();
        refresh();
    }
}

void TSatFiles::reject()
{
    // The cancel and the finishedChoosing(false) signal happen only while the chooser reports an
    // open choice.
    if (m_chooser.isOpen()) {
        m_chooser.cancel();
        emit finishedChoosing(false);
    }
    QDialog::reject();
}

} // namespace velkora::catalogue
