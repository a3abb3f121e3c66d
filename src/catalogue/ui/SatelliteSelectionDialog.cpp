/*
 * The selection window over a SatelliteSelection: element files, the available satellites of the
 * chosen file, and the selected satellites. Each user action calls one SatelliteSelection method
 * and then refresh, which rebuilds labels, lists and button states from it, with the lists'
 * signals blocked so the rebuild is not read back as user choices. m_shown maps rows of the
 * available list to positions in available(), so adding passes a position, not a row. Add and
 * remove keys in the two lists go through an event filter.
 */
#include "catalogue/ui/SatelliteSelectionDialog.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace velkora::catalogue {

namespace {

// Any of these keys adds from the available list or removes from the selected list, depending on
// which list has it.
bool isAddOrRemoveKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space || key == Qt::Key_Insert
        || key == Qt::Key_Delete || key == Qt::Key_Backspace;
}

} // namespace

SatelliteSelectionDialog::SatelliteSelectionDialog(SatelliteSelection &selection, QWidget *parent)
    : QDialog(parent), m_selection(selection), m_path(new QLabel), m_fileDate(new QLabel), m_noData(new QLabel),
      m_count(new QLabel), m_chosen(new QLabel), m_files(new QListWidget), m_available(new QListWidget),
      m_find(new QLineEdit), m_selected(new QListWidget)
{
    setWindowTitle("Satelliten");
    m_noData->setStyleSheet("color: red");
    // A fixed-width font, so characters take even widths across lines.
    for (QListWidget *list : {m_files, m_available, m_selected})
        list->setFont(QFont("Liberation Mono"));
    // Installed on the lists themselves, which receive the key presses while they have focus.
    m_available->installEventFilter(this);
    m_selected->installEventFilter(this);

    m_find->setObjectName("findAvailable");
    m_find->setPlaceholderText("Find: name or number");
    m_find->setClearButtonEnabled(true);
    // textChanged fires for typing, for setText and for the clear button, so each change narrows
    // the available list again.
    connect(m_find, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_selection.narrowTo(text);
        refresh();
    });
    // itemClicked, not currentRowChanged, so clicking the file already current chooses it again.
    connect(m_files, &QListWidget::itemClicked, this, &SatelliteSelectionDialog::chooseFile);
    connect(m_available, &QListWidget::itemDoubleClicked, this, &SatelliteSelectionDialog::addCurrent);
    connect(m_selected, &QListWidget::itemDoubleClicked, this, &SatelliteSelectionDialog::removeCurrent);
    // The signal is blocked during refresh, so only the user's clicks and arrow keys reach
    // highlight.
    connect(m_selected, &QListWidget::currentRowChanged, this, [this](int row) {
        m_selection.highlight(row);
        refresh();
    });

    m_ok = button("OK", &SatelliteSelectionDialog::ok);
    m_cancel = button("Cancel", &SatelliteSelectionDialog::cancel);
    m_groups = button("Groups", &SatelliteSelectionDialog::requestGroups);
    m_show = button("Show On/Off", &SatelliteSelectionDialog::toggleShown);
    m_delete = button("Delete", &SatelliteSelectionDialog::removeCurrent);
    m_active = button("Active Sat.", &SatelliteSelectionDialog::makeMainSatellite);
    m_display = button("Display Data", &SatelliteSelectionDialog::requestDisplay);
    QPushButton *sort = button("Sort", &SatelliteSelectionDialog::requestSort);
    QPushButton *narrower = button("<", &SatelliteSelectionDialog::narrow);
    QPushButton *wider = button(">", &SatelliteSelectionDialog::widen);

    auto *fileColumn = new QVBoxLayout;
    fileColumn->addWidget(m_path);
    fileColumn->addWidget(m_files);
    fileColumn->addWidget(m_fileDate);
    fileColumn->addWidget(m_noData);
    auto *availableColumn = new QVBoxLayout;
    availableColumn->addWidget(m_find);
    availableColumn->addWidget(m_available);
    availableColumn->addWidget(m_count);
    auto *selectedColumn = new QVBoxLayout;
    selectedColumn->addWidget(m_chosen);
    selectedColumn->addWidget(m_selected);
    auto *lists = new QHBoxLayout;
    lists->addLayout(fileColumn, 2);
    lists->addLayout(availableColumn, 2);
    lists->addLayout(selectedColumn, 2);

    auto *buttons = new QGridLayout;
    const QList<QPushButton *> row1 = {m_show, m_delete, m_active, m_display, sort};
    const QList<QPushButton *> row2 = {m_ok, m_cancel, m_groups, narrower, wider};
    for (int k = 0; k < row1.size(); ++k) {
        buttons->addWidget(row1[k], 0, k);
        buttons->addWidget(row2[k], 1, k);
    }
    // Update Keps sits at the end of the first row, after its five buttons; the second row has
    // nothing in that column.
    buttons->addWidget(button("Update Keps", &SatelliteSelectionDialog::requestUpdateKeps), 0, row1.size());
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addLayout(buttons);
    refresh();
}

// Makes a button owned by the dialog and connects its click to the given member.
QPushButton *SatelliteSelectionDialog::button(const QString &caption, void (SatelliteSelectionDialog::*action)())
{
    auto *b = new QPushButton(caption, this);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, action);
    return b;
}

void SatelliteSelectionDialog::refresh()
{
    const QSignalBlocker blockFiles(m_files), blockAvailable(m_available), blockSelected(m_selected);
    m_path->setText(m_selection.pathText());
    m_fileDate->setText(m_selection.fileDateText());
    m_noData->setText(m_selection.noDataText());
    m_count->setText(QString::number(m_selection.available().size()));
    m_chosen->setText(m_selection.chosenText());

    m_files->clear();
    m_files->addItems(m_selection.elementFiles());
    // The list holds file names, so the source file is matched by name alone; with no match the
    // current item is left unset.
    const auto current = m_files->findItems(QFileInfo(m_selection.sourceFile()).fileName(), Qt::MatchExactly);
    if (!current.isEmpty())
        m_files->setCurrentItem(current.first());

    // A whole catalogue is thousands of lines: the list is made again only when they change.
    m_shown = m_selection.shown();
    QStringList names;
    names.reserve(static_cast<qsizetype>(m_shown.size()));
    for (int position : m_shown)
        names << QString::fromLatin1(m_selection.available()[static_cast<std::size_t>(position)]);
    // Not rebuilding keeps the available list's current row and scroll position when only other
    // parts change.
    if (names != m_shownNames) {
        m_available->clear();
        m_available->addItems(names);
        m_shownNames = names;
    }

    // The selected list is rebuilt on every refresh.
    m_selected->clear();
    for (const SelectedSatellite &satellite : m_selection.selected())
        m_selected->addItem(SatelliteSelection::entryText(satellite));
    // Set under the blocker, so this does not call highlight again.
    m_selected->setCurrentRow(m_selection.highlighted());

    m_ok->setEnabled(m_selection.okEnabled());
    m_cancel->setEnabled(m_selection.cancelEnabled());
    m_groups->setEnabled(m_selection.groupsEnabled());
    m_display->setEnabled(m_selection.displayEnabled());
    for (QPushButton *entryButton : {m_show, m_delete, m_active})
        entryButton->setEnabled(m_selection.entryActionsEnabled());
}

bool SatelliteSelectionDialog::eventFilter(QObject *watched, QEvent *event)
{
    // A handled key is consumed, so the list and the dialog do not also act on it.
    if (event->type() == QEvent::KeyPress && isAddOrRemoveKey(static_cast<QKeyEvent *>(event)->key())) {
        if (watched == m_available) {
            addCurrent();
            return true;
        }
        if (watched == m_selected) {
            removeCurrent();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Escape and the window's close button arrive here; while cancel is not enabled they do nothing
// and the window stays.
void SatelliteSelectionDialog::reject()
{
    if (m_selection.cancelEnabled())  // not while the group dialog is open
        cancel();
}

void SatelliteSelectionDialog::chooseFile()
{
    if (QListWidgetItem *item = m_files->currentItem())
        m_selection.chooseSourceFile(item->text());
    refresh();
}

void SatelliteSelectionDialog::addCurrent()
{
    // The row is checked against m_shown, so no current row (-1) adds nothing; refresh runs
    // anyway.
    const int row = m_available->currentRow();
    if (row >= 0 && row < static_cast<int>(m_shown.size()))
        m_selection.add(m_shown[static_cast<std::size_t>(row)]);
    refresh();
}

void SatelliteSelectionDialog::removeCurrent()
{
    // The row goes as is, -1 when no entry is current.
    m_selection.remove(m_selected->currentRow());
    refresh();
}

void SatelliteSelectionDialog::toggleShown()
{
    m_selection.toggleShown(m_selected->currentRow());
    refresh();
}

void SatelliteSelectionDialog::makeMainSatellite()
{
    m_selection.makeMainSatellite(m_selected->currentRow());
    // Hidden rather than rejected, so cancel does not run.
    hide();
}

void SatelliteSelectionDialog::ok()
{
    // When accept fails the window stays open and refresh shows the selection's state.
    if (m_selection.accept())
        hide();
    else
        refresh();
}

void SatelliteSelectionDialog::cancel()
{
    m_selection.cancel();
    // Base QDialog::reject closes the window; this class's reject would call cancel again.
    QDialog::reject();
}

void SatelliteSelectionDialog::changeWidth(int pixels)
{
    // Width never goes below the minimum size hint: at 600 wide, -100 pixels and a hint of 550
    // give 550. Height is kept.
    resize(std::max(minimumSizeHint().width(), width() + pixels), height());
}

} // namespace velkora::catalogue
