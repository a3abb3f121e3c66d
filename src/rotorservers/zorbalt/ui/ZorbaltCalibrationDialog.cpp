/*
 * Runs a dialog that walks through a three-step rotor calibration. Steering is suspended as soon
 * as the dialog is built. "Start" begins calibrating and starts a 200 ms timer that refreshes the
 * live 12-bit readings. Each position button unlocks the next, so readings are taken strictly in
 * the order zero, middle, end. The zero and middle readings wait in members until "Endpos." takes
 * the last reading and hands all three to the server. Cancel stops the refresh and closes without
 * storing anything.
 */
#include "rotorservers/zorbalt/ui/ZorbaltCalibrationDialog.h"

#include "platform/ui/PlaceOnScreen.h"

#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace velkora::rotorservers::zorbalt {

QString calibrationHelpText()
{
    return "First calibrate the rotor control box as its manual describes.\n"
           "With both rotors at their right end positions, set the box's output voltages to 3.3 V.\n"
           "Switch rotor control off in Velkora (\"R-\"), then press \"Start\".\n"
           "Turn azimuth to the left end stop and the elevation exactly horizontal, and press \"0-Pos.\".\n"
           "Turn azimuth 180 degrees (360-degree rotors) or 225 degrees (450-degree rotors) and the\n"
           "elevation 90 degrees up, and press \"Middlepos.\".\n"
           "Turn to the right end stop and to 180 degrees elevation (or stay at 90), and press \"Endpos.\".\n"
           "The 12-bit readings must stay below 4096, ideally close to it (4080, say).\n"
           "If the direction outputs stay on at the end positions, raise the start readings or lower\n"
           "the end readings by about 10 to 12 in LabjackBin.SQF, which may be edited by hand.";
}

ZorbaltCalibrationDialog::ZorbaltCalibrationDialog(ZorbaltServer &server, QWidget *parent)
    : QDialog(parent), m_server(server)
{
    setObjectName("TCalForm");
    setWindowTitle("Zorbalt Rotor Calibration");
    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel("Azim.(12bit)"), 0, 0);
    layout->addWidget(m_azimuth = new QLabel, 0, 1);
    layout->addWidget(new QLabel("Elev. (12bit)"), 1, 0);
    layout->addWidget(m_elevation = new QLabel, 1, 1);
    m_azimuth->setObjectName("lblAzimuthReading");
    m_elevation->setObjectName("lblElevationReading");
    auto *start = new QPushButton("Start");
    m_zero = new QPushButton("0-Pos.");
    m_middle = new QPushButton("Middlepos.");
    m_end = new QPushButton("Endpos.");
    auto *cancel = new QPushButton("Cancel");
    auto *help = new QPushButton("Help");
    int row = 2;
    for (QPushButton *button : {start, m_zero, m_middle, m_end, cancel, help})
        layout->addWidget(button, row++, 0, 1, 2);

    // Steering is suspended before any reading is shown, so the rotor stays where the user turns
    // it.
    m_server.suspendSteering();
    // The position buttons start disabled: Start enables "0-Pos.", which enables "Middlepos.",
    // which enables "Endpos.".
    for (QPushButton *button : {m_zero, m_middle, m_end})
        button->setEnabled(false);
    // One reading is shown at once, but the timer only runs after Start.
    refresh();
    m_refresh.setInterval(kCalibrationRefreshMs);
    connect(&m_refresh, &QTimer::timeout, this, &ZorbaltCalibrationDialog::refresh);

    connect(start, &QPushButton::clicked, this, [this] {
        m_server.startCalibration();
        if (onStarted)
            onStarted();
        m_zero->setEnabled(true);
        m_refresh.start();
    });
    connect(m_zero, &QPushButton::clicked, this, [this] {
        m_zeroReadings = m_server.readNow();
        m_middle->setEnabled(true);
    });
    connect(m_middle, &QPushButton::clicked, this, [this] {
        m_middleReadings = m_server.readNow();
        m_end->setEnabled(true);
    });
    connect(m_end, &QPushButton::clicked, this, [this] {
        m_refresh.stop();
        // The end reading is taken at the moment of the click, not from the last timer refresh.
        m_server.storeCalibration(m_zeroReadings, m_middleReadings, m_server.readNow());
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, [this] {
        m_refresh.stop();
        reject();
    });
    connect(help, &QPushButton::clicked, this, [this] {
        auto *box = new QMessageBox(QMessageBox::Information, "Help Rotor Calibration", calibrationHelpText(),
                                    QMessageBox::Ok, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->show(); // closed with this window
    });
}

void ZorbaltCalibrationDialog::refresh()
{
    const Readings readings = m_server.readNow();
    m_azimuth->setText(QString::number(readings.azimuth));
    m_elevation->setText(QString::number(readings.elevation));
}

void ZorbaltCalibrationDialog::placeBeside(QWidget &mainWindow)
{
    // The dialog is sized first, so width() and height() below give its laid-out size.
    adjustSize();
    const QRect main = mainWindow.frameGeometry();
    const QRect screen = mainWindow.screen()->availableGeometry();
    const bool nearerRight = main.center().x() > screen.center().x();
    const bool lowerHalf = main.center().y() > screen.center().y();
    // Example: a main frame from x 100 to 900 (centre 500) on a screen centred at 960 is nearer
    // the left edge, so the dialog's left goes to 900 + 110 = 1010. A main window nearer the right
    // edge gets the dialog's right edge 110 pixels left of the main frame.
    const int left = nearerRight ? main.left() - 110 - width() : main.right() + 110;
    const int top = lowerHalf ? main.top() - 140 - height() : main.bottom() + 80;
    platform::placeOnScreen(*this, left, top);
}

} // namespace velkora::rotorservers::zorbalt
