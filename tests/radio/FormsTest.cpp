/*
 * Drives the radio dialogs against a real RadioStation, built on a session kept in a temporary
 * folder, a DialogRecorder and a Waiter that returns at once. Each test finds controls by their
 * text or type, clicks or edits them, and then checks the station's state, the panel texts or the
 * settings files written.
 */
#include "platform/SettingsFile.h"
#include "radio/RadioStation.h"
#include "radio/ui/AuxiliaryFileEditorDialog.h"
#include "radio/ui/CorrectionModeDialog.h"
#include "radio/ui/RadioSetupDialog.h"
#include "radio/ui/CatTuningDialog.h"
#include "support/DialogRecorder.h"
#include "support/WithApplication.h"

#include <QApplication>
#include <QComboBox>
#include <QSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velkora;
using namespace velkora::radio;

namespace {

// wait ignores both the timeout and the condition and returns at once, so no test ever blocks
// waiting on a radio.
struct NoWait : platform::Waiter {
    void wait(int, const std::function<bool()> &) override {}
};

} // namespace

class RadioFormsTest : public testsupport::WithApplication<> {
protected:
    QTemporaryDir dir;
    tracker::TrackerSession session;
    testsupport::DialogRecorder dialogs;
    NoWait waiter;
    // Members are built in declaration order, so session, dialogs and waiter exist before station
    // takes them.
    RadioStation station{session, dialogs, waiter};

    // The folders are set in the constructor body, after station is built. Data and settings share
    // the temporary folder, so the files the dialogs store land in dir.
    RadioFormsTest() { session.folders.dataFolder = session.folders.settingsRoot = dir.path() + "/"; }

};

TEST_F(RadioFormsTest, ModeDialogSetsTheCorrectionAtOnceAndStoresIt)
{
    CorrectionModeDialog form(station, nullptr);
    EXPECT_EQ(form.windowTitle(), "Mode");
    // A mode takes effect as soon as its button is clicked, before Store: the panel status changes
    // at once.
    testsupport::childWithText<QRadioButton>(form, " Downlink ")->click();
    EXPECT_EQ(station.panel().correctionStatus, " Doppl.Corr.: Downlink");
    testsupport::childWithText<QRadioButton>(form, "Frequency at Satellite")->click();
    EXPECT_TRUE(station.panel().satelliteLabels);
    testsupport::childWithText<QPushButton>(form, "Store")->click();
    // Store writes one line for the mode and one for the second-line choice; here those are
    // Downlink and Frequency at Satellite.
    EXPECT_EQ(platform::readLines(dir.path() + "/KorrMod.SQF"), QStringList({"2", "1"}));
}

TEST_F(RadioFormsTest, TuningDialogIntervalsAndCalibrationTitle)
{
    int resumed = 0;
    // The second callback runs when Continue is clicked; the counter records that it ran.
    CatTuningDialog form(station, {{}, [&resumed] { ++resumed; }}, nullptr);
    form.refresh();
    form.show();
    EXPECT_TRUE(testsupport::childWithText<QLabel>(form, "Upl. Calibr. (Hz)"));
    EXPECT_TRUE(testsupport::childWithText<QLabel>(form, "    50"));
    // The SSB/CW interval of 50 Hz minus 100 gives -50, which is held at 0.
    testsupport::childWithText<QPushButton>(form, "-100")->click(); // the first steppers are the SSB/CW interval's
    EXPECT_EQ(station.engine().state().intervalSsbHz, 0);
    testsupport::childWithText<QPushButton>(form, "Continue")->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(resumed, 1);
}

TEST_F(RadioFormsTest, SetupRefusesABadPortWithTheErrorLabel)
{
    RadioSetupDialog form(RadioSetup(RadioConfig{}, session), session, dialogs, nullptr);
    form.show();
    auto *list = form.findChild<QListWidget *>();
    list->setCurrentRow(0);
    auto *edit = form.findChild<QLineEdit *>();
    edit->setText("123");
    // setText does not emit textEdited, so the signal is emitted by hand to run the dialog's
    // check.
    emit edit->textEdited("123");
    EXPECT_TRUE(testsupport::childWithText<QLabel>(form, "Errpor!")->isVisible());
    edit->setText("7");
    emit edit->textEdited("7");
    EXPECT_FALSE(testsupport::childWithText<QLabel>(form, "Errpor!")->isVisible());
    // A valid port number hides the error label and is written into the selected list row.
    EXPECT_EQ(list->item(0)->text(), "7");
}

TEST_F(RadioFormsTest, AuxiliaryEditorShowsTheFileAndSaves)
{
    const QString path = dir.path() + "/Doppler.SQF";
    platform::SettingsWriter(path).list({"a", "b"}).commit();
    AuxiliaryFileEditorDialog form(path, nullptr);
    EXPECT_EQ(form.windowTitle(), "Auxiliary Files Editor [" + path + "]");
    // Selecting a row copies its text into the edit field. Delete then removes that row, and Save
    // writes the remaining rows back to the file.
    form.findChild<QListWidget *>()->setCurrentRow(1);
    EXPECT_EQ(form.findChild<QLineEdit *>()->text(), "b");
    testsupport::childWithText<QPushButton>(form, "Delete")->click();
    testsupport::childWithText<QPushButton>(form, "Save")->click();
    EXPECT_EQ(platform::readLines(path), QStringList{"a"});
}

TEST_F(RadioFormsTest, SetupAdjustsTheIcomAddressPairWithItsUpDowns)
{
    RadioConfig config;
    config.brand = Brand::Icom;
    RadioSetupDialog form(RadioSetup(config, session), session, dialogs, nullptr);
    form.show();
    auto *kind = form.findChildren<QComboBox *>().value(0);
    ASSERT_NE(kind, nullptr);
    // Choosing "Addresses" in the first combo box brings up the two address spin boxes.
    kind->setCurrentText("Addresses");
    QSpinBox *rx = nullptr, *tx = nullptr;
    for (QSpinBox *spin : form.findChildren<QSpinBox *>())
        (spin->toolTip() == "TX" ? tx : rx) = spin;
    ASSERT_TRUE(rx && tx);
    EXPECT_TRUE(tx->isVisible());
    tx->setValue(0x62);
    // The first row of the second combo box shows the pair, with the transmit address ending it in
    // $-hex form.
    const QString row = form.findChildren<QComboBox *>().value(1)->itemText(0);
    EXPECT_TRUE(row.endsWith("$62")) << row.toStdString();
    tx->setValue(300); // the range ends at 255
    EXPECT_EQ(tx->value(), 255);
}
