#pragma once
// The manual-input window of Zorbalt and Quindar: azimuth and elevation in
// whole degrees, each with its range, taken as a target by "OK".

#include "platform/DialogService.h"
#include "rotorservers/DegreesInput.h"

#include <QDialog>

#include <optional>

class QGridLayout;
class QLineEdit;

namespace velkora::rotorservers {

struct Degrees {
    int azimuth = 0;
    int elevation = 0;
};

class DegreesInputDialog : public QDialog {
    Q_OBJECT
public:
    DegreesInputDialog(const DegreesInputTexts &texts, int azimuthMax, int elevationMax,
                       platform::DialogService &dialogs, QWidget *parent = nullptr);
    Degrees degrees() const { return m_degrees; }

    // Opens beside the main window (80 pixels aside, 90 below or above); nothing when cancelled.
    static std::optional<Degrees> ask(QWidget *mainWindow, const DegreesInputTexts &texts, int azimuthMax,
                                      int elevationMax, platform::DialogService &dialogs);

public slots:
    void accept() override;

private:
    QLineEdit *field(const QString &label, int maximum, int row, QGridLayout *layout);

    platform::DialogService &m_dialogs;
    QString m_wholeDegreesOnly;
    int m_azimuthMax;
    int m_elevationMax;
    QLineEdit *m_azimuth;
    QLineEdit *m_elevation;
    Degrees m_degrees;
};

} // namespace velkora::rotorservers
