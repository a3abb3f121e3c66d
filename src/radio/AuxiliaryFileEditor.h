#pragma once
// The auxiliary files editor's content: the file's lines, one marked, edited
// through an edit line and written back whole on "Save".

#include <QString>
#include <QStringList>

namespace velkora::radio {

inline constexpr int kAuxiliaryEditorLines = 301;

class AuxiliaryFileEditor {
public:
    // Reads the file; throws platform::SettingsError when it cannot be read.
    // Lines past the editor's capacity are kept and written back unchanged.
    explicit AuxiliaryFileEditor(QString filePath);

    QString caption(const QString &shownPath) const { return "Auxiliary Files Editor [" + shownPath + "]"; }
    const QStringList &lines() const { return m_lines; }
    int marked() const { return m_marked; }
    // Marking a line copies it into the edit line.
    void mark(int row);
    QString editLine;

    void duplicate(); // the edit line after the marked one; the copy is marked
    void remove();    // the marked line; the one above is marked
    void modify();    // the marked line becomes the edit line
    void save() const;

private:
    QString m_filePath;
    QStringList m_lines;
    QStringList m_beyond; // past the editor's capacity
    int m_marked = -1;
};

} // namespace velkora::radio
