#pragma once
// "Observer 2 ": the locator entry of the second observer and the main
// satellite as seen from there. Stays on top; remembers its place in LocPos.SQF.

#include "observer/SecondObserver.h"

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;

namespace velkora::observer {

class SecondObserverWindow : public QWidget {
    Q_OBJECT
public:
    // Placed from LocPos.SQF in the data folder; throws platform::SettingsError.
    SecondObserverWindow(SecondObserver &observer, const QString &dataFolder, QWidget *parent = nullptr);

    // Told when observer 2 was placed or removed (the map draws it).
    void setOnChange(std::function<void()> onChange) { m_onChange = std::move(onChange); }

    // Each tick: the main satellite from observer 2, while active and visible.
    void showTick(const tracker::TrackingEngine &engine);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void typed(const QString &text);
    void confirm();
    void remove();
    void showLine(const QString &line, bool white);
    void storePosition() const;
    void changed() const;

    SecondObserver &m_observer;
    QString m_dataFolder;
    QLineEdit *m_field;
    QLabel *m_line;
    std::function<void()> m_onChange;
};

} // namespace velkora::observer
