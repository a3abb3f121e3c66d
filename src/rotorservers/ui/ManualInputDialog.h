#pragma once
// The manual-input window of a serial rotor server: a raw command for the
// interface ("Enter commands:").

#include <QDialog>

#include <optional>

class QLineEdit;

namespace velkora::rotorservers {

class ManualInputDialog : public QDialog {
    Q_OBJECT
public:
    explicit ManualInputDialog(QWidget *parent = nullptr);
    QString text() const;

    // Opens beside the main window (gaps per server); nothing when cancelled.
    static std::optional<QString> ask(QWidget *mainWindow, int horizontalGap, int verticalGap);

private:
    QLineEdit *m_text;
};

} // namespace velkora::rotorservers
