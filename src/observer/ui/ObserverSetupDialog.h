/*
 * Declares the Observer Setup dialog, a Qt form that owns an ObserverSetup model built on the same
 * session and dialog service and hands it out through model().
 */
#pragma once
// "Observer Setup": the station's altitude, locator, position, UTC offset
// and element file mask. A thin form over ObserverSetup.

#include "observer/ObserverSetup.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTimer;

namespace velkora::observer {

class ObserverSetupDialog : public QDialog {
    Q_OBJECT
public:
    ObserverSetupDialog(tracker::TrackerSession &session, platform::DialogService &dialogs, QWidget *parent = nullptr);

    ObserverSetup &model() { return m_model; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void selectRow(int row);
    void refresh();
    void askForCorrection(bool needed);
    void store();
    void showClock();

    tracker::TrackerSession &m_session;
    platform::DialogService &m_dialogs;
    // The model is built after m_session and m_dialogs from the constructor's arguments. It holds
    // the values and the selection, and the widgets only show them.
    ObserverSetup m_model;
    QTableWidget *m_items;
    QLineEdit *m_field;
    QLabel *m_correct;
    QLabel *m_clock;
    QPushButton *m_locatorToDegrees;
    QPushButton *m_degreesToLocator;
    QTimer *m_clockTimer;
};

} // namespace velkora::observer
