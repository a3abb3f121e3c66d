// The " Radio 2 " section of "Radio Setup", worked as a user works it.

#include "platform/SettingsFile.h"
#include "radio/RadioTexts.h"
#include "radio/ui/RadioSetupDialog.h"
#include "support/DialogRecorder.h"
#include "support/WithApplication.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velkora;
using namespace velkora::radio;

// A temporary directory serves as both data folder and settings root. It is seeded with radio 2
// set to "None" on port 0, an Icom parameter file with 19200 baud and $60, and the name IC-910H,
// so each test opens the dialog against known stored files.
class Radio2SetupTest : public testsupport::WithApplication<> {
protected:
    // QTemporaryDir removes the folder and its files when the fixture is destroyed.
    QTemporaryDir dir;
    tracker::TrackerSession session;
    // Collects the message texts the dialog would show, so tests can check them.
    testsupport::DialogRecorder dialogs;
    // Handed to RadioSetup by pointer, so tests can read dtrPinChoiceEnabled after clicks and
    // preset the flags before opening.
    Radio2Controls live;

    Radio2SetupTest()
    {
        // Both folders end in '/' because the code reading them appends file names directly.
        session.folders.dataFolder = session.folders.settingsRoot = dir.path() + "/";
        // The Radio2 subfolder has to exist before the seeded files below are written into it.
        QDir().mkpath(dir.path() + "/Radio2");
        write("Radio2/TRX_Semi.SQF", {"None", "0", "-"});
        write("Radio2/IcomParSemi.SQF", {"19200", "$60"});
        write("Radio2/IcomNameSemi.SQF", {"IC-910H"});
    }
    void write(const QString &file, const QStringList &lines)
    {
        // Nothing reaches the file until commit.
        platform::SettingsWriter(dir.path() + "/" + file).list(lines).commit();
    }
    QStringList lines(const QString &file) { return platform::readLines(dir.path() + "/" + file); }

    // Only the radio 1 brand is set; choosing Icom here makes a radio 2 Icom trigger the two-Icom
    // message. The form is shown because isVisible checks on child widgets need shown parents.
    std::unique_ptr<RadioSetupDialog> open(Brand radio1 = Brand::Yaesu)
    {
        RadioConfig config;
        config.brand = radio1;
        auto form = std::make_unique<RadioSetupDialog>(RadioSetup(config, session, &live), session, dialogs, nullptr);
        form->show();
        return form;
    }
    template <typename W> static W *radio2(RadioSetupDialog &form, const QString &name)
    {
        // Looks the widget up by object name and returns nullptr when no child matches.
        return form.findChild<W *>(name);
    }
    static QGroupBox *section(RadioSetupDialog &form)
    {
        // The title must match exactly, including the surrounding spaces.
        for (QGroupBox *g : form.findChildren<QGroupBox *>())
            if (g->title() == " Radio 2 ")
                return g;
        return nullptr;
    }
    static void click(QGroupBox &group, const QString &caption)
    {
        QAbstractButton *button = testsupport::childWithText<QRadioButton>(group, caption);
        // On a missing button this ASSERT returns only from the helper, not from the test.
        ASSERT_TRUE(button) << caption.toStdString();
        button->click();
    }
    static void type(QLineEdit *edit, const QString &text)
    {
        edit->setText(text);
        // setText does not emit textEdited, so the signal is emitted by hand to run the dialog's
        // edit handling as typing would.
        emit edit->textEdited(text);
    }
    static void pick(QComboBox *combo, const QString &text)
    {
        combo->setCurrentText(text);
        // setCurrentText does not emit activated, so it is emitted with the new index as a user's
        // choice would.
        emit combo->activated(combo->currentIndex());
    }
};

TEST_F(Radio2SetupTest, IcomRadio2WithPortAddressAndAutomaticChangeIsStored)
{
    auto form = open();
    QGroupBox *group = section(*form);
    ASSERT_TRUE(group);
    auto *port = radio2<QLineEdit>(*form, "radio2Port");
    EXPECT_FALSE(port->isEnabled()); // "None"
    EXPECT_FALSE(radio2<QCheckBox>(*form, "radio2Rts")->isEnabled());

    click(*group, "Icom");
    EXPECT_TRUE(port->isEnabled());
    EXPECT_TRUE(radio2<QCheckBox>(*form, "radio2Rts")->isEnabled());
    EXPECT_TRUE(radio2<QCheckBox>(*form, "radio2Dtr")->isEnabled()); // the DTR pin feeds a CAT interface
    EXPECT_TRUE(live.dtrPinChoiceEnabled);
    QStringList kinds;
    for (int i = 0; i < radio2<QComboBox>(*form, "radio2Kind")->count(); ++i)
        kinds << radio2<QComboBox>(*form, "radio2Kind")->itemText(i);
    // For Icom, the kind list offers only Model and Baudrate.
    EXPECT_EQ(kinds, QStringList({"Model", "Baudrate"}));

    auto *error = testsupport::childWithText<QLabel>(*group, "Error!");
    // "100" and "x" are refused, and the error label stays up until "7" is accepted.
    type(port, "100");
    EXPECT_TRUE(error->isVisible());
    type(port, "x");
    EXPECT_TRUE(error->isVisible());
    type(port, "7");
    EXPECT_FALSE(error->isVisible());

    // The kind changes without a signal; the pick that follows sets the value for that kind.
    radio2<QComboBox>(*form, "radio2Kind")->setCurrentText("Model");
    pick(radio2<QComboBox>(*form, "radio2Value"), "IC-821H");
    radio2<QComboBox>(*form, "radio2Kind")->setCurrentText("Baudrate");
    pick(radio2<QComboBox>(*form, "radio2Value"), "9600");
    auto *address = group->findChild<QSpinBox *>();
    EXPECT_EQ(address->toolTip(), "Select Icom address of TX ");
    // 0x4C is stored only because "Address OK" is clicked before the value changes to 0x10, which
    // is then ignored.
    address->setValue(0x4C);
    testsupport::childWithText<QPushButton>(*group, "Address OK")->click();
    address->setValue(0x10); // not taken without "Address OK"
    testsupport::childWithText<QCheckBox>(*group, "Autom. Rx/Tx Change")->click();
    radio2<QCheckBox>(*form, "radio2Rts")->click();
    testsupport::childWithText<QPushButton>(*form, "Store")->click();

    // The third line, "+", comes from the checked automatic Rx/Tx change.
    EXPECT_EQ(lines("Radio2/TRX_Semi.SQF"), QStringList({"Icom", "7", "+"}));
    EXPECT_EQ(lines("Radio2/IcomParSemi.SQF"), QStringList({"9600", "$4C"}));
    EXPECT_EQ(lines("Radio2/IcomNameSemi.SQF"), QStringList({"IC-821H"}));
    EXPECT_EQ(lines("RTS12.SQF"), QStringList({"-", "+", "-", "-"}));
    EXPECT_TRUE(dialogs.texts().contains(texts::kRestartAfterSetup));
}

TEST_F(Radio2SetupTest, YaesuAndKenwoodRadio2FilesReadBackAsStored)
{
    // The model's opcodes are not radio 2's: it takes every frequency with $01.
    struct Case {
        const char *brand;
        const char *model;
        const char *file;
        QStringList expected;
    };
    const Case cases[] = {
        {"Yaesu", "FT-847", "Radio2/YaesuParSemi.SQF", {"$01", "$01", "4800", "FT-847"}},
        {"Kenwood", "TS-790", "Radio2/KenwoodParSemi.SQF", {"TS-790", "9600", "0", "TraceOff"}},
    };
    for (const Case &c : cases) {
        auto form = open();
        click(*section(*form), c.brand);
        type(radio2<QLineEdit>(*form, "radio2Port"), "12");
        // Index 0 selects the model kind without spelling its caption, which differs per brand.
        radio2<QComboBox>(*form, "radio2Kind")->setCurrentIndex(0);
        pick(radio2<QComboBox>(*form, "radio2Value"), c.model);
        testsupport::childWithText<QPushButton>(*form, "Store")->click();
        EXPECT_EQ(lines(c.file), c.expected) << c.brand;
        EXPECT_EQ(lines("Radio2/TRX_Semi.SQF"), QStringList({c.brand, "12", "-"}));

        // Reading the files back through SecondRadio checks that the stored lines parse to the
        // same brand and port.
        const SecondRadio stored = SecondRadio::stored(session.folders.dataFolder);
        EXPECT_EQ(brandName(stored.brand), c.brand);
        EXPECT_EQ(stored.portNumber, 12);
    }
}

TEST_F(Radio2SetupTest, NoneSetsThePortToZeroAndDisablesItsControls)
{
    write("Radio2/TRX_Semi.SQF", {"Kenwood", "6", "-"});
    write("Radio2/KenwoodParSemi.SQF", {"TS-2000", "9600", "0", "TraceOff"});
    // The flags start set, so the test can see "None" clear dtrPinChoiceEnabled.
    live = {true, false, true};
    auto form = open();
    auto *port = radio2<QLineEdit>(*form, "radio2Port");
    EXPECT_EQ(port->text(), "6");
    click(*section(*form), "None");
    EXPECT_EQ(port->text(), "0");
    EXPECT_FALSE(port->isEnabled());
    EXPECT_FALSE(radio2<QCheckBox>(*form, "radio2Dtr")->isEnabled());
    EXPECT_FALSE(live.dtrPinChoiceEnabled); // the Options dialog's DTR-pin choice goes with it
    testsupport::childWithText<QPushButton>(*form, "Store")->click();
    EXPECT_EQ(lines("Radio2/TRX_Semi.SQF"), QStringList({"None", "0", "-"}));
}

TEST_F(Radio2SetupTest, TwoIcomsAreToldToUseOneInterface)
{
    auto form = open(Brand::Icom);
    click(*section(*form), "Icom");
    // Choosing Icom for radio 2 while radio 1 is Icom shows this single message.
    EXPECT_EQ(dialogs.texts(), QStringList({texts::kTwoIcoms}));
}

TEST_F(Radio2SetupTest, ASecondInstanceNeitherShowsNorStoresRadio2)
{
    write("Radio2/TRX_Semi.SQF", {"Yaesu", "6", "+"});
    write("Radio2/YaesuParSemi.SQF", {"$01", "$01", "9600", "FT-817"});
    session.secondInstance = true;
    auto form = open();
    // The section is disabled and shows "None" even though the Yaesu files exist, and Store leaves
    // both files as written.
    EXPECT_FALSE(section(*form)->isEnabled());
    EXPECT_TRUE(testsupport::childWithText<QRadioButton>(*section(*form), "None")->isChecked());
    testsupport::childWithText<QPushButton>(*form, "Store")->click();
    EXPECT_EQ(lines("Radio2/TRX_Semi.SQF"), QStringList({"Yaesu", "6", "+"}));
    EXPECT_EQ(lines("Radio2/YaesuParSemi.SQF"), QStringList({"$01", "$01", "9600", "FT-817"}));
}
