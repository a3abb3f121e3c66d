#pragma once
// "Auxiliary Files Editor": one settings file's lines, edited through an edit line.

#include "radio/AuxiliaryFileEditor.h"

#include <QDialog>

class QLineEdit;
class QListWidget;

namespace velkora::radio {

class AuxiliaryFileEditorDialog : public QDialog {
public:
    // Throws platform::SettingsError when the file cannot be read.
    AuxiliaryFileEditorDialog(const QString &filePath, QWidget *parent);

private:
    void showLines();

    AuxiliaryFileEditor m_editor;
    QListWidget *m_list;
    QLineEdit *m_edit;
};

} // namespace velkora::radio
