#pragma once
// The main window's status bar: observer, configuration and group, element
// file, Doppler correction mode; red in preview and MA when so chosen; a
// double click shows or hides the RX/TX button (one serves every window size).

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
    void setRed(bool red);
    void showTransmit(bool transmitting);
    // Quit: green "RX", and hidden.
    void releaseTransmit();
    bool transmitButtonShown() const;

signals:
    void transmitClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    std::array<QLabel *, kPanels> m_panels{};
    QToolButton *m_transmitButton;
};

} // namespace velkora::trackerapp
