#pragma once
// The main window's status bar: observer, configuration and group, element
// file, Doppler correction mode; red in preview and MA when so chosen; a
// double click shows or hides the RX/TX button (one serves every window size).

#include <QDateTime>
#include <QStatusBar>

#include <array>

class QLabel;
class QToolButton;

namespace velkora::trackerapp {

class MainStatusBar : public QStatusBar {
    Q_OBJECT
public:
    enum Panel { Observer, Configuration, Elements, Correction, kPanels };

    explicit MainStatusBar(QWidget *parent);

    void setPanel(Panel panel, const QString &text);
    QString panel(Panel panel) const;
    // " Keps: name date time": the date stays whole, a long name is shortened
    // in the middle (the time of day goes first when the name would all but
    // vanish); the full path, date and time are the panel's hint.
    void showElementFile(const QString &path, const QDateTime &modified);
    void setRed(bool red);
    void showTransmit(bool transmitting);
    // Quit: green "RX", and hidden.
    void releaseTransmit();
    bool transmitButtonShown() const;

signals:
    void transmitClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitElementFile();

    std::array<QLabel *, kPanels> m_panels{};
    QString m_elementFile;
    QDateTime m_elementModified;
    QToolButton *m_transmitButton;
};

} // namespace velkora::trackerapp
