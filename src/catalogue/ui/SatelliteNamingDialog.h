#pragma once
// The naming dialog "Sat-Namen": shows the NamingOptionsEditor and forwards
// the user's choices to it.

#include "catalogue/NamingOptionsEditor.h"

#include <QDialog>

class QButtonGroup;
class QLineEdit;

namespace velkora::catalogue {

class SatelliteNamingDialog : public QDialog {
    Q_OBJECT
public:
    explicit SatelliteNamingDialog(NamingOptionsEditor &editor, QWidget *parent = nullptr);

    // Reads the options file and shows the dialog.
    void openDialog();

private:
    void refresh();
    void store();

    NamingOptionsEditor &m_editor;
    QButtonGroup *m_choices;
    QLineEdit *m_identification;
};

} // namespace velkora::catalogue
