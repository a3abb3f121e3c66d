#pragma once
// The selection dialog "Satelliten": shows the SatelliteSelection and forwards
// the user's actions to it.

#include "catalogue/SatelliteSelection.h"

#include <QStringList>

#include <vector>

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace velkora::catalogue {

class SatelliteSelectionDialog : public QDialog {
    Q_OBJECT
public:
    explicit SatelliteSelectionDialog(SatelliteSelection &selection, QWidget *parent = nullptr);

    // Shows the selection's current state.
    void refresh();

signals:
    void groupsRequested();
    void sortRequested();
    void displayDataRequested();
    void updateKepsRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Escape and the window's close button: "Cancel".
    void reject() override;

private:
    void addCurrent();
    void removeCurrent();
    void changeWidth(int pixels);
    QPushButton *button(const QString &caption, void (SatelliteSelectionDialog::*action)());
    void ok();
    void cancel();
    void toggleShown();
    void makeMainSatellite();
    void chooseFile();
    void narrow() { changeWidth(-20); }
    void widen() { changeWidth(20); }
    void requestGroups() { emit groupsRequested(); }
    void requestSort() { emit sortRequested(); }
    void requestDisplay() { emit displayDataRequested(); }
    void requestUpdateKeps() { emit updateKepsRequested(); }

    SatelliteSelection &m_selection;
    QLabel *m_path;
    QLabel *m_fileDate;
    QLabel *m_noData;
    QLabel *m_count;
    QLabel *m_chosen;
    QListWidget *m_files;
    QListWidget *m_available;
    QLineEdit *m_find;
    QStringList m_shownNames; // what the available list holds, so a refresh leaves it alone when unchanged
    std::vector<int> m_shown;
    QListWidget *m_selected;
    QPushButton *m_ok;
    QPushButton *m_cancel;
    QPushButton *m_groups;
    QPushButton *m_show;
    QPushButton *m_delete;
    QPushButton *m_active;
    QPushButton *m_display;
};

} // namespace velkora::catalogue
