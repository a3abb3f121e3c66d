/*
 * Shows a calibration window driven entirely by the form's functions: it suspends steering as it
 * is built, and after "Start" polls read every 200 ms into two labels. Position buttons become
 * enabled one after another; each click records the current reading at that button's index, and
 * the last one hands all readings to store and accepts. "Cancel" only stops polling and rejects.
 */
#include "rotorservers/ui/CalibrationDialog.h"

#include "platform/ui/PlaceOnScreen.h"

#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace velkora::rotorservers {

CalibrationDialog::CalibrationDialog(CalibrationForm form, QWidget *parent) : QDialog(parent), m_form(std::move(form))
{
    setObjectName("CalibrationDialog");
    setWindowTitle(m_form.caption);
    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel(m_form.azimuthLabel), 0, 0);
    layout->addWidget(m_azimuth = new QLabel, 0, 1);
    layout->addWidget(new QLabel(m_form.elevationLabel), 1, 0);
    layout->addWidget(m_elevation = new QLabel, 1, 1);
    m_azimuth->setObjectName("lblAzimuthReading");
    m_elevation->setObjectName("lblElevationReading");
    int row = 2;
    auto *start = new QPushButton("Start");
    layout->addWidget(start, row++, 0, 1, 2);
    for (const QString &position : m_form.positions) {
        auto *button = new QPushButton(position);
        button->setEnabled(false);
        layout->addWidget(button, row++, 0, 1, 2);
        m_positionButtons.push_back(button);
    }
    auto *cancel = new QPushButton("Cancel");
    auto *help = new QPushButton("Help");
    layout->addWidget(cancel, row++, 0, 1, 2);
    layout->addWidget(help, row++, 0, 1, 2);

    // suspend and start are optional, but read and store are called without a check, so they must
    // always be set.
    if (m_form.suspend)
        m_form.suspend();
    // One reading right away, so the labels are not empty before "Start".
    refresh();
    m_refresh.setInterval(kCalibrationRefreshMs);
    connect(&m_refresh, &QTimer::timeout, this, &CalibrationDialog::refresh);

    connect(start, &QPushButton::clicked, this, [this] {
        if (m_form.start)
            m_form.start();
        // Earlier readings are dropped and the first button enabled; buttons enabled in an earlier
        // run stay enabled.
        m_taken.clear();
        // front() needs at least one position in the form.
        m_positionButtons.front()->setEnabled(true);
        m_refresh.start();
    });
    for (size_t i = 0; i < m_positionButtons.size(); ++i)
        connect(m_positionButtons[i], &QPushButton::clicked, this, [this, i] {
            // Truncating to i first means a retaken position discards the readings after it: after
            // positions 0 and 1, pressing 0 again leaves a single reading.
            m_taken.resize(i);
            m_taken.push_back(m_form.read());
            if (i + 1 < m_positionButtons.size()) {
                m_positionButtons[i + 1]->setEnabled(true);
                return;
            }
            m_refresh.stop();
            m_form.store(m_taken);
            accept();
        });
    connect(cancel, &QPushButton::clicked, this, [this] {
        m_refresh.stop();
        reject();
    });
    connect(help, &QPushButton::clicked, this, [this] {
        auto *box = new QMessageBox(QMessageBox::Information, m_form.helpCaption, m_form.helpText, QMessageBox::Ok,
                                    this);
        // Deleted when closed; as a child of this dialog it is also destroyed along with it.
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->show(); // closed with this window
    });
}

void CalibrationDialog::refresh()
{
    const PositionReading reading = m_form.read();
    m_azimuth->setText(QString::number(reading.azimuth));
    m_elevation->setText(QString::number(reading.elevation));
}

void CalibrationDialog::placeBeside(QWidget &mainWindow, int horizontalGap, int aboveGap, int belowGap)
{
    adjustSize();
    const QRect main = mainWindow.frameGeometry();
    const QRect screen = mainWindow.screen()->availableGeometry();
    // Left or right by which half of the screen holds the main window's centre, above or below
    // likewise, so the dialog opens towards the roomier side.
    const bool nearerRight = main.center().x() > screen.center().x();
    const bool lowerHalf = main.center().y() > screen.center().y();
    const int left = nearerRight ? main.left() - horizontalGap - width() : main.right() + horizontalGap;
    const int top = lowerHalf ? main.top() - aboveGap - height() : main.bottom() + belowGap;
    platform::placeOnScreen(*this, left, top);
}

} // namespace velkora::rotorservers
