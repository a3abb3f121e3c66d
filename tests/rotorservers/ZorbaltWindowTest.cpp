// Zorbalt's forms offscreen: the main window's buttons, the manual input of
// whole degrees, and a calibration run against the simulated U3 that writes
// LabjackBin.SQF.

#include "TestClock.h"
#include "platform/SimulatedRotorBox.h"
#include "platform/labjack/SimulatedU3.h"
#include "platform/portio/SimulatedKctCard.h"
#include "rotorservers/quindar/ui/QuindarCalibration.h"
#include "rotorservers/quindar/ui/QuindarSetupDialog.h"
#include "rotorservers/quindar/ui/QuindarWindow.h"
#include "rotorservers/ui/DegreesInputDialog.h"
#include "rotorservers/ui/ServerWindow.h"
#include "rotorservers/zorbalt/ZorbaltServer.h"
#include "rotorservers/ui/CalibrationDialog.h"
#include "rotorservers/zorbalt/ui/ZorbaltCalibration.h"
#include "support/DialogRecorder.h"
#include "support/WithApplication.h"

#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace velkora;
using namespace velkora::rotorservers;
using namespace velkora::rotorservers::zorbalt;

namespace {

using test::TestClock;

// Returns at once without calling the condition, so the Quindar code under test never waits.
struct NoWait : platform::Waiter {
    void wait(int, const std::function<bool()> &) override {}
};

// The rotor box turns on the test clock, the simulated U3 reads that box, and the server steers
// through the U3; the members are declared in that order because each is built from the one
// before.
class ZorbaltForms : public testsupport::WithApplication<> {
protected:
    QTemporaryDir dir;
    TestClock clock;
    platform::SimulatedRotorBox box{{.startAzimuth = 0, .startElevation = 0}, clock};
    platform::labjack::SimulatedU3 u3{box, false};
    testsupport::DialogRecorder dialogs;
    ZorbaltServer server{u3, dialogs};
};

TEST_F(ZorbaltForms, MainWindowHasCalibrationInPlaceOfMinimizeAndNoSetup)
{
    // The Zorbalt server serves as the frame's hardware.
    ServerFrame frame({"zorbaltwindowtest", "Zorbalt", dir.path() + "/", "RotServPos.SQF", 70, 8}, server);
    // Its texts put "Calibration" where Minimize would be and give the message that refuses
    // closing.
    ServerWindow window(frame,
                        {"Calibration", "Zorbalt can be closed only by Velkora!", "Readme(Labjack_U3).txt",
                         "man. Input", false},
                        dialogs);
    window.show();
    int calibrations = 0;
    // Counts clicks, which must reach this hook rather than minimize the window.
    window.onCalibration = [&] { ++calibrations; };
    testsupport::childWithText<QPushButton>(window, "Calibration")->click();
    EXPECT_EQ(calibrations, 1);
    EXPECT_FALSE(window.isMinimized());
    EXPECT_FALSE(testsupport::childWithText<QPushButton>(window, "Setup")->isVisible());
    EXPECT_TRUE(testsupport::childWithText<QPushButton>(window, "man. Input")->isVisible());
    EXPECT_TRUE(QFile::exists(deliveredServerFile("Readme(Labjack_U3).txt")));
    for (const char *icon : {"Right_Up.Ico", "Right_Dwn.Ico", "Left_Up.Ico", "Left_Dwn.Ico"})
        EXPECT_FALSE(QImageReader(deliveredServerFile(icon)).read().isNull()) << icon;

    // With a client connected, closing is refused: the message is recorded and the window stays
    // visible.
    frame.execute({"ClientOn"});
    window.close();
    EXPECT_TRUE(dialogs.texts().contains("Zorbalt can be closed only by Velkora!"));
    EXPECT_TRUE(window.isVisible());
}

TEST_F(ZorbaltForms, ManualInputTakesOnlyWholeDegreesWithinTheRange)
{
    // 360 and 180 bound the two inputs; the elevation range appears as "(0-180)".
    DegreesInputDialog dialog({"man. Input    ", {}, "enter only full degrees!"}, 360, 180, dialogs);
    dialog.show();
    EXPECT_TRUE(testsupport::childWithText<QLabel>(dialog, "(0-180)"));
    auto *azimuth = dialog.findChild<QLineEdit *>("txtAzimuth");
    auto *elevation = dialog.findChild<QLineEdit *>("txtElevation");
    // The dot is refused as it is typed: the text stays "12" and the whole-degrees message appears
    // once.
    QTest::keyClicks(azimuth, "12.");
    EXPECT_EQ(azimuth->text(), "12");
    EXPECT_EQ(dialogs.texts(), QStringList{"enter only full degrees!"});
    QTest::keyClicks(elevation, "181");
    // 181 lies outside 0–180, so accepting is refused and the dialog stays open.
    dialog.accept();
    EXPECT_EQ(dialogs.texts().last(), "No valid value!");
    EXPECT_TRUE(dialog.isVisible());
    // An empty elevation counts as 0, so accepting now succeeds.
    elevation->clear();
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.degrees().azimuth, 12);
    EXPECT_EQ(dialog.degrees().elevation, 0);
}

TEST_F(ZorbaltForms, CalibrationTakesThreePositionsAndWritesTheFile)
{
    server.readSettings(dir.path(), dir.path());
    server.open();
    // Drops whatever reading the settings and opening showed, so only the calibration's own
    // messages would remain.
    dialogs.shown.clear();
    CalibrationDialog calibration(calibrationForm(server));
    calibration.show();
    EXPECT_EQ(calibration.windowTitle(), "Zorbalt Rotor Calibration");
    auto *zero = testsupport::childWithText<QPushButton>(calibration, "0-Pos.");
    auto *middle = testsupport::childWithText<QPushButton>(calibration, "Middlepos.");
    auto *end = testsupport::childWithText<QPushButton>(calibration, "Endpos.");
    // The position buttons come alive one after another, beginning with Start.
    EXPECT_FALSE(zero->isEnabled());
    testsupport::childWithText<QPushButton>(calibration, "Start")->click();
    EXPECT_TRUE(zero->isEnabled());
    EXPECT_FALSE(middle->isEnabled());
    zero->click();
    // The rotor is turned by hand (here: the box's motors) to the middle, then the end.
    // At 6 degrees a second: elevation 90 degrees in 15 s, azimuth 180 degrees in 30 s.
    const auto turn = [&] {
        box.setAzimuthMotor(1);
        box.setElevationMotor(1);
        clock.ms += 15000;
        box.setElevationMotor(0);
        clock.ms += 15000;
        box.setAzimuthMotor(0);
    };
    turn();
    middle->click();
    turn();
    end->click();
    EXPECT_EQ(calibration.result(), QDialog::Accepted);
    // Read back from the folder, the readings at the three positions are 62, 2048 and 4034.
    const Calibration written = Calibration::read(dir.path());
    EXPECT_EQ(written.azimuth.zero, 62);
    EXPECT_EQ(written.azimuth.middle, 2048);
    EXPECT_EQ(written.azimuth.end, 4034);
    EXPECT_EQ(written.elevation.middle, 2048);
    EXPECT_EQ(written.elevation.end, 4034);
}

TEST_F(ZorbaltForms, QuindarCalibrationTakesTwoPositionsOf8BitReadings)
{
    // A folder of its own for Quindar's files.
    QTemporaryDir kct;
    platform::SimulatedRotorBox kctBox{{}, clock};
    platform::portio::SimulatedKctCard card{kctBox};
    NoWait noWait;
    quindar::QuindarServer quindar(card, noWait, dialogs);
    // Default settings are written so readSettings finds them; no calibration file exists yet.
    quindar::KctSettings{}.write(kct.path());
    quindar.readSettings(kct.path(), kct.path()); // no calibration yet
    quindar.open();
    CalibrationDialog calibration(quindar::calibrationForm(quindar));
    calibration.show();
    EXPECT_EQ(calibration.windowTitle(), "Quindar Rotor calibration");
    EXPECT_TRUE(testsupport::childWithText<QLabel>(calibration, "Azim.(8bit)"));
    auto *zero = testsupport::childWithText<QPushButton>(calibration, "0-Position");
    auto *end = testsupport::childWithText<QPushButton>(calibration, "Endpos.");
    // Neither position can be taken before Start.
    EXPECT_FALSE(zero->isEnabled() || end->isEnabled());
    testsupport::childWithText<QPushButton>(calibration, "Start")->click();
    zero->click();
    kctBox.setAzimuthMotor(1);
    kctBox.setElevationMotor(1);
    // Sixty seconds moves both axes until they stop; the readings expected at the two positions
    // are what the simulated card returns there.
    clock.ms += 60000; // both axes to their end stops
    end->click();
    EXPECT_EQ(calibration.result(), QDialog::Accepted);
    const quindar::KctCalibration written = quindar::KctCalibration::read(kct.path());
    EXPECT_EQ(written.azimuthZero, 5);
    EXPECT_EQ(written.azimuthEnd, 250);
    EXPECT_EQ(written.elevationZero, 5);
    EXPECT_EQ(written.elevationEnd, 250);
}

TEST_F(ZorbaltForms, QuindarWindowShowsTheRadioFrequenciesInRxAndTxFields)
{
    platform::SimulatedRotorBox kctBox{{}, clock};
    platform::portio::SimulatedKctCard card{kctBox};
    NoWait noWait;
    quindar::QuindarServer quindar(card, noWait, dialogs);
    quindar::KctSettings{}.write(dir.path());
    quindar.readSettings(dir.path(), dir.path());
    quindar.open();
    ServerFrame frame({"quindarwindowtest", "Quindar", dir.path() + "/", "CatServPos.SQF", 200, 8}, quindar);
    ServerWindow window(frame, quindar::windowTexts(), dialogs);
    // The Rx/Tx and title checks below depend on the window showing this server's output.
    quindar::showServerIn(quindar, window);
    window.show();
    // Quindar's window shows Calibration, man. Input and Setup, but no Help.
    EXPECT_TRUE(testsupport::childWithText<QPushButton>(window, "Calibration")->isVisible());
    EXPECT_TRUE(testsupport::childWithText<QPushButton>(window, "man. Input")->isVisible());
    EXPECT_TRUE(testsupport::childWithText<QPushButton>(window, "Setup")->isVisible());
    EXPECT_FALSE(testsupport::childWithText<QPushButton>(window, "Help")->isVisible());

    auto *rx = window.findChild<QLabel *>("lblRx");
    auto *tx = window.findChild<QLabel *>("lblTx");
    ASSERT_TRUE(rx && tx);
    // After "SF" come two fields separated by a blank; the first goes to Rx and the second to Tx.
    quindar.catCommand("SF0145800.000 0435000.000");
    EXPECT_EQ(rx->text(), "0145800.000");
    EXPECT_EQ(tx->text(), "0435000.000");
    // Each on a line of its own, under its caption, and not cut.
    EXPECT_TRUE(rx->isVisible() && tx->isVisible());
    // Tx sits below Rx by more than half of Rx's height, so each is on its own line.
    EXPECT_GT(tx->y(), rx->y() + rx->height() / 2);
    for (const auto &[caption, field] : {std::pair{"Rx:", rx}, {"Tx:", tx}}) {
        const QLabel *label = testsupport::childWithText<QLabel>(window, caption);
        ASSERT_TRUE(label && label->isVisible()) << caption;
        // Each field covers its caption's vertical centre, so caption and field share a line, with
        // the caption to the left.
        EXPECT_TRUE(field->geometry().contains(field->x(), label->geometry().center().y())) << caption;
        EXPECT_LT(label->geometry().right(), field->x()) << caption;
    }
    // Rx is at least as wide as its text needs.
    EXPECT_GE(rx->width(), rx->sizeHint().width());
    EXPECT_FALSE(window.findChild<QLabel *>("lblActual")->isVisible());

    // With a single frequency only Rx is filled, and Tx is cleared.
    quindar.catCommand("SF0145900.000"); // simplex
    EXPECT_EQ(rx->text(), "0145900.000");
    EXPECT_EQ(tx->text(), "");
    quindar.target("120 30");
    // The title pads the elevation to three digits.
    EXPECT_EQ(window.windowTitle(), "KCT 120/030");
}

TEST_F(ZorbaltForms, QuindarSetupRefusesLowAddressesAndWritesBothFiles)
{
    quindar::KctSettings settings;
    // The given settings are the starting values; the dialog writes into the folder.
    quindar::QuindarSetupDialog setup(settings, {0x60, 0x62}, dir.path(), dialogs);
    setup.show();
    EXPECT_EQ(setup.windowTitle(), "Quindar Setup");
    const QList<QLineEdit *> edits{setup.findChild<QLineEdit *>("txtBase"), setup.findChild<QLineEdit *>("txtIcomRx"),
                                   setup.findChild<QLineEdit *>("txtIcomTx")};
    ASSERT_FALSE(edits.contains(nullptr));
    EXPECT_FALSE(edits[1]->isEnabled()); // Yaesu: no Icom addresses
    setup.findChild<QComboBox *>("cmbRadio")->setCurrentText("Icom");
    EXPECT_TRUE(edits[1]->isEnabled());
    // 80 is read as hex 0x80, below the range in the message, so nothing is written.
    edits[0]->setText("80");
    setup.accept();
    EXPECT_TRUE(dialogs.texts().last().contains("100 to FFF8"));
    EXPECT_FALSE(QFile::exists(dir.filePath("KCTIni2.SQF")));
    // 2F8 is within range; 6E becomes the Icom Tx address.
    edits[0]->setText("2F8");
    edits[2]->setText("6E");
    setup.accept();
    EXPECT_EQ(setup.result(), QDialog::Accepted);
    const quindar::KctSettings written = quindar::KctSettings::read(dir.path());
    EXPECT_EQ(written.base, 0x2F8u);
    EXPECT_EQ(written.family, "Icom");
    // A value the dialog does not edit keeps what the settings passed in held.
    EXPECT_EQ(written.verticalDeadBand, settings.verticalDeadBand);
    // The Icom addresses are written to a file of their own, next to the settings.
    EXPECT_EQ(quindar::IcomAddresses::read(dir.path()).tx, 0x6E);
}

} // namespace
