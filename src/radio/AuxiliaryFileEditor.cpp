/*
 * Keeps up to 301 lines for editing and sets the rest aside, then writes both back in order on
 * save. mark, duplicate, remove and modify work on the marked line through editLine.
 */
#include "radio/AuxiliaryFileEditor.h"

#include "platform/SettingsFile.h"

#include <algorithm>

namespace velkora::radio {

AuxiliaryFileEditor::AuxiliaryFileEditor(QString filePath) : m_filePath(std::move(filePath))
{
    m_lines = platform::readLines(m_filePath);
    if (m_lines.size() > kAuxiliaryEditorLines) {
        m_beyond = m_lines.mid(kAuxiliaryEditorLines);
        m_lines = m_lines.mid(0, kAuxiliaryEditorLines);
    }
}

void AuxiliaryFileEditor::mark(int row)
{
    if (row < 0 || row >= m_lines.size())
        return;
    m_marked = row;
    editLine = m_lines[row];
}

void AuxiliaryFileEditor::duplicate()
{
    if (m_lines.size() >= kAuxiliaryEditorLines)
        return;
    m_marked = std::max(m_marked, -1) + 1;
    m_lines.insert(m_marked, editLine);
}

void AuxiliaryFileEditor::remove()
{
    if (m_marked < 0 || m_marked >= m_lines.size())
        return;
    m_lines.removeAt(m_marked);
    m_marked = m_lines.isEmpty() ? -1 : std::max(0, m_marked - 1);
}

void AuxiliaryFileEditor::modify()
{
    if (m_marked >= 0 && m_marked < m_lines.size())
        m_lines[m_marked] = editLine;
}

void AuxiliaryFileEditor::save() const
{
    platform::SettingsWriter(m_filePath).list(m_lines).list(m_beyond).commit();
}

} // namespace velkora::radio
