// The "Speech" dialog offscreen over the real engine rendering into WAV files,
// beside the Options dialog and inside the main window.

#include "SpeechTestSupport.h"

#include "gui/MainWindowFixture.h"
#include "platform/SettingsFile.h"
#include "platform/UserFolders.h"
#include "platform/speech/WavFolderSink.h"
#include "setup/DialogPlacement.h"
#include "setup/Options.h"
#include "setup/ui/OptionsDialog.h"
#include "speech/Talk.h"
#include "speech/ui/SpeechSetupDialog.h"
#include "support/DialogRecorder.h"
#include "support/WithApplication.h"
#include "tracker/StartSwitches.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>

using namespace velkora;
using namespace velkora::speechtest;
using testsupport::childWithText;

namespace {

// Each test shows a Speech dialog over a real engine that renders into a temporary WAV folder,
// with a session read from a copy of the delivered SatStart.SQF and a main satellite that is
// always SO50.
class SpeechDialog : public testsupport::WithApplication<> {
protected:
    QTemporaryDir data, wavFolder;
    // Declared before engine, so the variable is already set when the engine is constructed.
    ScopedEnv wav{platform::speech::WavFolderSink::kEnvironmentVariable, wavFolder.path().toUtf8()};
    testsupport::DialogRecorder dialogs;
    tracker::TrackerSession session;
    platform::speech::TextToSpeech engine;
    speech::Talk talk{engine, dialogs, session, [] { return std::optional<QString>("SO50"); }};
    std::unique_ptr<speech::SpeechSetupDialog> form;

    SpeechDialog()
    {
        session.folders.dataFolder = data.path() + "/";
        EXPECT_TRUE(QFile::copy(VELKORA_SOURCE_DIR "/data/settings/Velkora/SatStart.SQF", data.path() + "/SatStart.SQF"));
        session.switches = tracker::StartSwitches::read(session.folders.dataFolder);
        // Made after the switches are read, so the form starts from the delivered values.
        form = std::make_unique<speech::SpeechSetupDialog>(talk);
        form->show();
    }

    QPushButton *button(const char *text) { return childWithText<QPushButton>(*form, text); }
    // Scales are found by object name, while buttons and the checkbox are found by their text.
    QScrollBar *scale(const char *name) { return form->findChild<QScrollBar *>(name); }
    QCheckBox *announce() { return childWithText<QCheckBox>(*form, "AOS Announcement"); }
    QString line19() { return platform::readLines(data.path() + "/SatStart.SQF").at(18); }
};

} // namespace

TEST_F(SpeechDialog, ShowsItsControls)
{
    EXPECT_EQ(form->windowTitle(), "Speech");
    auto *voices = form->findChild<QComboBox *>("Voice");
    ASSERT_NE(voices, nullptr);
    // The combo box has one entry per engine voice, and the first one is selected.
    EXPECT_EQ(voices->count(), engine.voiceCount());
    EXPECT_EQ(voices->currentIndex(), 0);
    // Rate and pitch span -10 to 10 and start at 0; volume spans 0 to 100 and starts at 100.
    for (const auto &[name, low, high, value] : {std::tuple{"Rate", -10, 10, 0}, std::tuple{"Volume", 0, 100, 100},
                                                 std::tuple{"Pitch", -10, 10, 0}}) {
        ASSERT_NE(scale(name), nullptr) << name;
        EXPECT_EQ(scale(name)->minimum(), low);
        EXPECT_EQ(scale(name)->maximum(), high);
        EXPECT_EQ(scale(name)->value(), value);
    }
    ASSERT_NE(announce(), nullptr);
    EXPECT_FALSE(announce()->isChecked());
    EXPECT_NE(childWithText<QLabel>(*form, "(activates /de-activates  speech function temporarily)"), nullptr);
}

TEST_F(SpeechDialog, TestWithTheSwitchOffShowsOnlyTheHint)
{
    button("Test")->click();
    EXPECT_EQ(dialogs.texts(), QStringList{"Activate the checkbox \"AOS Announcement\"!"});
    // Waiting until idle lets any queued speech finish before the folder is read.
    EXPECT_TRUE(engine.waitUntilIdle(kSpeechWaitMs));
    EXPECT_TRUE(spokenTexts(wavFolder.path()).isEmpty());

    // Once the box is ticked, Test speaks the SO50 announcement and adds no dialog.
    announce()->click();
    button("Test")->click();
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(engine.waitUntilIdle(kSpeechWaitMs));
    EXPECT_EQ(spokenTexts(wavFolder.path()), QStringList{"Satellite S O50 rising!"});
}

TEST_F(SpeechDialog, MovingAControlReachesTheEngineAndSaveWritesWhatItHolds)
{
    scale("Rate")->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    scale("Volume")->triggerAction(QAbstractSlider::SliderToMinimum);
    scale("Pitch")->triggerAction(QAbstractSlider::SliderSingleStepSub);
    form->findChild<QComboBox *>("Voice")->setCurrentIndex(2);
    // Each move reaches the engine at once; the order is voice, pitch, volume, rate.
    EXPECT_EQ((std::array{engine.voice(), engine.pitch(), engine.volume(), engine.rate()}), (std::array{2, -1, 0, 1}));
    button("Save")->click();
    // Save writes the four values in that same order.
    EXPECT_EQ(platform::readLines(data.path() + "/Talk.SQF"), (QStringList{"2", "-1", "0", "1"}));
}

TEST_F(SpeechDialog, TheCheckBoxOutlivesNoRestartAndOptionsStoreKeepsLine19)
{
    // The delivered start value is off.
    ASSERT_EQ(line19(), "-");
    announce()->click();
    // The Speech checkbox sets only the running switch.
    EXPECT_TRUE(session.switches.voiceAnnouncements.current);

    // Empty effects suffice, because this test uses only a next-start option.
    setup::Options options(session, dialogs, {});
    setup::OptionsDialog optionsForm(options, nullptr);
    optionsForm.show();
    auto *voiceAnnounce = childWithText<QCheckBox>(optionsForm, "Voice announce");
    ASSERT_NE(voiceAnnounce, nullptr);
    // The Options box shows the start default, which is off, even though the running switch is on.
    EXPECT_FALSE(voiceAnnounce->isChecked());
    childWithText<QPushButton>(optionsForm, "Store")->click();
    // Store keeps "-", because the running state is never written.
    EXPECT_EQ(line19(), "-");

    // The Options box edits the start value only; the running switch stays.
    voiceAnnounce->click();
    childWithText<QPushButton>(optionsForm, "Store")->click();
    EXPECT_EQ(line19(), "+");
    announce()->click();
    // Unticking in the Speech dialog turns only the running switch off, so the next store still
    // writes "+".
    EXPECT_FALSE(session.switches.voiceAnnouncements.current);
    childWithText<QPushButton>(optionsForm, "Store")->click();
    EXPECT_EQ(line19(), "+");
    form->hide();
    form->show();
    // Shown again, the box follows the running switch, which is now off.
    EXPECT_FALSE(announce()->isChecked());
}

namespace {

// Set before the tracker is made, which makes its speech layer.
struct RenderIntoWavFiles {
    // As the first base class, this is built before the main window fixture, so the variable is
    // already set.
    QTemporaryDir wavFolder;
    ScopedEnv wav{platform::speech::WavFolderSink::kEnvironmentVariable, wavFolder.path().toUtf8()};
};

// The main window on delivered settings whose Talk.SQF the test chose.
class SpeechInMainWindow : public RenderIntoWavFiles,
                           public testsupport::WithApplication<testsupport::MainWindowFixture> {
protected:
    // Overridden to do nothing; each test starts the window itself through startWithTalkFile,
    // after choosing Talk.SQF.
    void SetUp() override {}
    void startWithTalkFile(const QStringList &lines)
    {
        // The delivered settings are copied into the private config home, and Talk.SQF is then
        // overwritten with the test's lines before start.
        const QString root = xdg.configHome() + "/Velkora/";
        ASSERT_TRUE(platform::copyTree(VELKORA_SOURCE_DIR "/data/settings/Velkora", root));
        platform::SettingsWriter(root + "Talk.SQF").list(lines).commit();
        start(tracker::WindowSize::W1);
    }
    speech::SpeechSetupDialog *openSpeechSetup()
    {
        // The menu action must exist and be enabled; the dialog is found as a child of the main
        // window, which is how the second test sees the same form again.
        QAction *item = action("Speech Setup");
        EXPECT_NE(item, nullptr);
        EXPECT_TRUE(item && item->isEnabled());
        if (item)
            item->trigger();
        return window->findChild<speech::SpeechSetupDialog *>();
    }
};

} // namespace

TEST_F(SpeechInMainWindow, TheFirstTickLoadsTalkSqfAndSpeechSetupShowsItCentred)
{
    // The lines are voice 1, pitch 3, volume 80 and rate -4, as the controls below confirm.
    startWithTalkFile({"1", "3", "80", "-4"});
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts().join("|").toStdString();
    // The values are in effect after start, before the dialog is opened.
    EXPECT_EQ(tracker.talk().volume(), 80);
    speech::SpeechSetupDialog *form = openSpeechSetup();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    // Centred when made (its size settles by a few pixels once shown).
    const QPoint centred = setup::centredOn(window->frameGeometry(), form->frameGeometry().size());
    // Up to 8 pixels of Manhattan distance are allowed for that settling.
    EXPECT_LE((form->pos() - centred).manhattanLength(), 8) << form->x() << "," << form->y();
    EXPECT_EQ(form->findChild<QComboBox *>("Voice")->currentIndex(), 1);
    EXPECT_EQ(form->findChild<QScrollBar *>("Pitch")->value(), 3);
    EXPECT_EQ(form->findChild<QScrollBar *>("Volume")->value(), 80);
    EXPECT_EQ(form->findChild<QScrollBar *>("Rate")->value(), -4);

    // Moved by the user, it opens there again.
    form->hide();
    // Moved while hidden; opening it again must keep this position rather than centre it.
    form->move(form->pos() + QPoint(40, 30));
    const QPoint moved = form->pos();
    EXPECT_EQ(openSpeechSetup(), form);
    EXPECT_EQ(form->pos(), moved);
}

TEST_F(SpeechInMainWindow, ABrokenTalkSqfIsReportedAndTheTrackerTicksOn)
{
    // (A missing file may be put back from the delivered set at start; a broken one stays.)
    startWithTalkFile({"0", "loud", "100", "0"});
    EXPECT_EQ(dialogs.texts(), QStringList{"Error while loading file Talk.SQF!"});
    // Volume keeps its default of 100.
    EXPECT_EQ(tracker.talk().volume(), 100);
    window->tick();
    window->tick();
    // Later ticks do not repeat the report.
    EXPECT_EQ(dialogs.shown.size(), 1u);
    // The broken file is left as it was.
    EXPECT_EQ(platform::readLines(xdg.configHome() + "/Velkora/Talk.SQF").at(1), "loud");
}
