/*
 * Opens files through Qt's file dialog, parented to the widget given at construction.
 */
#pragma once
// The programs' file-open dialog.

#include "catalogue/FileOpenDialog.h"

class QWidget;

namespace velkora::catalogue {

class QtFileOpenDialog : public FileOpenDialog {
public:
    explicit QtFileOpenDialog(QWidget *parent = nullptr) : m_parent(parent) {}
    QString openFile(const QString &startFolder, const std::vector<FileFilter> &filters) override;

private:
    QWidget *m_parent;
};

} // namespace velkora::catalogue
