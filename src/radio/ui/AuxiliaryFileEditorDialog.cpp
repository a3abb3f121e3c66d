/*
 * Shows the lines of one settings file in a list and routes every edit through
 * AuxiliaryFileEditor. Marking a row copies that line into the edit line. Duplicate, Delete and
 * Modify first hand the edit line's text to the editor, run the change, then redraw the list. Save
 * writes through the editor and closes the dialog accepted, while Cancel and Quit close it
 * rejected without writing.
 */
#include "radio/ui/AuxiliaryFileEditorDialog.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

namespace velkora::radio {

namespace {
constexpr const char *kHelp =
    "Mark a line to copy it into the edit line below the list.\n"
    "Duplicate: inserts the edit line after the marked line.\n"
    "Delete: removes the marked line.\n"
    "Modify: replaces the marked line by the edit line.\n"
    "Save: writes the list to the file. Changes take effect at the next program start.";
} // namespace

AuxiliaryFileEditorDialog::AuxiliaryFileEditorDialog(const QString &filePath, QWidget *parent) : QDialog(parent), m_editor(filePath)
{
    setWindowTitle(m_editor.caption(filePath));
    m_list = new QListWidget(this);
    m_edit = new QLineEdit(this);
    auto *layout = new QGridLayout(this);
    layout->addWidget(m_list, 0, 0, 1, 7);
    layout->addWidget(m_edit, 1, 0, 1, 7);
    // Adds a button in the given column of the row under the edit line and runs action on each
    // click.
    auto button = [this, layout](const char *caption, int column, auto action) {
        auto *b = new QPushButton(caption, this);
        connect(b, &QPushButton::clicked, this, action);
        layout->addWidget(b, 2, column);
    };
    // Wraps an editor change so that the editor sees the current edit-line text before the change,
    // and the list is rebuilt after it. The editor's editLine field is the only way that text
    // reaches it.
    auto edit = [this](void (AuxiliaryFileEditor::*change)()) {
        return [this, change] {
            m_editor.editLine = m_edit->text();
            (m_editor.*change)();
            showLines();
        };
    };
    button("Duplicate", 0, edit(&AuxiliaryFileEditor::duplicate));
    button("Delete", 1, edit(&AuxiliaryFileEditor::remove));
    button("Modify", 2, edit(&AuxiliaryFileEditor::modify));
    button("Save", 3, [this] {
        m_editor.save();
        accept();
    });
    button("Cancel", 4, [this] { reject(); });
    button("Quit", 5, [this] { reject(); });
    button("Help", 6, [this] { QMessageBox::information(this, windowTitle(), kHelp); });
    // Marking a row lets the editor pick the line, then shows whatever it put into editLine.
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        m_editor.mark(row);
        m_edit->setText(m_editor.editLine);
    });
    showLines();
}

void AuxiliaryFileEditorDialog::showLines()
{
    // Blocks signals while rebuilding, so clear() and setCurrentRow() do not fire
    // currentRowChanged and overwrite the edit line through mark().
    const QSignalBlocker block(m_list);
    m_list->clear();
    m_list->addItems(m_editor.lines());
    // Restores the mark the editor keeps, so the highlighted row follows the edit just made.
    m_list->setCurrentRow(m_editor.marked());
}

} // namespace velkora::radio
