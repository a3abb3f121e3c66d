#pragma once
// The MA dialog: moves the clock to the moment the main satellite reaches a
// mean anomaly. Validation is the core's (parseMeanAnomalyInput).

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace velkora::trackerapp {

class MeanAnomalyDialog : public QDialog {
    Q_OBJECT
public:
    explicit MeanAnomalyDialog(QWidget *parent = nullptr);
    void reset(); // hides the error label

signals:
    void applied(double meanAnomaly);
    void left();

protected:
    void reject() override;

private:
    void validate();

    QLineEdit *m_field;
    QLabel *m_error;
    QPushButton *m_ok;
};

} // namespace velkora::trackerapp
