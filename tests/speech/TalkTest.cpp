// The speech dialog's model over the real engine rendering into WAV files:
// Talk.SQF, "Test", "Save" and the rise announcement.

#include "SpeechTestSupport.h"

#include "platform/SettingsFile.h"
#include "platform/speech/WavFolderSink.h"
#include "speech/Talk.h"
#include "speech/TalkSettings.h"
#include "support/DialogRecorder.h"

#include <QTemporaryDir>

using namespace velkora;
using namespace velkora::speechtest;
using platform::DialogKind;
using speech::TalkSettings;

namespace {

// Each test has a data folder with no Talk.SQF until one is written, an engine rendering into a
// temporary WAV folder, and a Talk whose name callback returns mainName.
class TalkTest : public ::testing::Test {
protected:
    QTemporaryDir data, wavFolder;
    ScopedEnv wav{platform::speech::WavFolderSink::kEnvironmentVariable, wavFolder.path().toUtf8()};
    testsupport::DialogRecorder dialogs;
    tracker::TrackerSession session;
    // Reset to mean there is no main satellite; the callback captures this, so the change reaches
    // later calls.
    std::optional<QString> mainName = "SO50";
    platform::speech::TextToSpeech engine;
    speech::Talk talk{engine, dialogs, session, [this] { return mainName; }};

    TalkTest() { session.folders.dataFolder = data.path() + "/"; }

    QString talkFile() const { return data.path() + "/Talk.SQF"; }
    void writeTalkFile(const QStringList &lines) { platform::SettingsWriter(talkFile()).list(lines).commit(); }
    QStringList spoken()
    {
        // Waits for queued speech, then lists the texts in the order they were spoken.
        EXPECT_TRUE(engine.waitUntilIdle(kSpeechWaitMs));
        return spokenTexts(wavFolder.path());
    }
};

} // namespace

TEST_F(TalkTest, StoredSettingsReachTheEngineAndTheControls)
{
    // The lines are voice, pitch, volume and rate.
    writeTalkFile({"2", "-4", "60", "7"});
    talk.loadSettings();
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ((std::array{engine.voice(), engine.pitch(), engine.volume(), engine.rate()}), (std::array{2, -4, 60, 7}));
    EXPECT_EQ((std::array{talk.voice(), talk.pitch(), talk.volume(), talk.rate()}), (std::array{2, -4, 60, 7}));
}

TEST_F(TalkTest, AValueTheEngineRefusesLeavesItsControlWhereItWas)
{
    // Rate is set to 3 first, so taking -2 from the file is visible.
    talk.setRate(3);
    // A voice equal to voiceCount is one past the last, and pitch 11 is above the maximum of 10;
    // both are refused without a dialog, while volume and rate are taken.
    writeTalkFile({QString::number(engine.voiceCount()), "11", "50", "-2"});
    talk.loadSettings();
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(talk.voice(), 0);
    EXPECT_EQ(talk.pitch(), 0);
    EXPECT_EQ(talk.volume(), 50);
    EXPECT_EQ(talk.rate(), -2);
    EXPECT_EQ(engine.voice(), 0);
    EXPECT_EQ(engine.pitch(), 0);
}

TEST_F(TalkTest, AMissingOrBrokenFileIsReportedAndTheDefaultsApply)
{
    // One pass with no file and one with a second line that is not a number.
    for (const QStringList &content : {QStringList{}, QStringList{"0", "x", "100", "0"}}) {
        QFile::remove(talkFile());
        if (!content.isEmpty())
            writeTalkFile(content);
        // Moved away from the defaults, so the reset to volume 100 and rate 0 is visible.
        talk.setVolume(30);
        talk.setRate(5);
        // Cleared each pass, so only this load's dialog counts.
        dialogs.shown.clear();
        talk.loadSettings();
        ASSERT_EQ(dialogs.texts(), QStringList{"Error while loading file Talk.SQF!"});
        EXPECT_EQ(dialogs.shown[0].kind, DialogKind::Error);
        EXPECT_EQ((std::array{engine.voice(), engine.pitch(), engine.volume(), engine.rate()}),
                  (std::array{0, 0, 100, 0}));
        // Only "Save" writes the file.
        EXPECT_EQ(QFile::exists(talkFile()), !content.isEmpty());
    }
    // Saving after the defaults writes them as four lines.
    talk.save();
    EXPECT_EQ(platform::readLines(talkFile()), (QStringList{"0", "0", "100", "0"}));
}

TEST_F(TalkTest, SaveWritesWhatTheEngineHoldsAndLoadReadsItBack)
{
    talk.chooseVoice(3);
    talk.setPitch(9);
    talk.setVolume(75);
    talk.setRate(-6);
    talk.save();
    QFile f(talkFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Each line ends in CR LF.
    EXPECT_EQ(f.readAll(), "3\r\n9\r\n75\r\n-6\r\n");
    EXPECT_EQ(TalkSettings::read(data.path() + "/").volume, 75);

    talk.setPitch(0);
    talk.setRate(0);
    // Loading puts the saved values back into the engine over the changed controls.
    talk.loadSettings();
    EXPECT_EQ((std::array{engine.voice(), engine.pitch(), engine.volume(), engine.rate()}), (std::array{3, 9, 75, -6}));
}

TEST_F(TalkTest, TestWithTheSwitchOffOnlyShowsTheHint)
{
    session.switches.voiceAnnouncements.current = false;
    talk.test();
    ASSERT_EQ(dialogs.texts(), QStringList{"Activate the checkbox \"AOS Announcement\"!"});
    // An information dialog, not an error.
    EXPECT_EQ(dialogs.shown[0].kind, DialogKind::Information);
    EXPECT_TRUE(spoken().isEmpty());
}

TEST_F(TalkTest, TestWithTheSwitchOnAnnouncesTheMainSatelliteOrNothing)
{
    talk.setAnnouncementsOn(true);
    talk.test();
    // With no main satellite, the second Test speaks nothing and shows no dialog.
    mainName.reset();
    talk.test();
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(spoken(), QStringList{"Satellite S O50 rising!"});
}

TEST_F(TalkTest, TheAnnouncementSpeaksWithTheControlsSettings)
{
    talk.setVolume(0);
    // Volume 0 renders a silent WAV and volume 100 an audible one; each name is spelled as
    // spokenName gives it.
    talk.announceRise("NOAA 19");
    talk.setVolume(100);
    talk.announceRise("AO-7");
    EXPECT_EQ(spoken(), (QStringList{"Satellite NOAA 19 rising!", "Satellite A O-7 rising!"}));
    // Rendered files are numbered from 1 in the order spoken.
    EXPECT_TRUE(spokenWav(wavFolder.path(), 1).silent());
    EXPECT_FALSE(spokenWav(wavFolder.path(), 2).silent());
}

TEST_F(TalkTest, TheSwitchIsTheRunningOneAndLeavesTheStartValueAlone)
{
    session.switches.voiceAnnouncements.startDefault = true;
    // Only the running value changes; the start default stays on.
    talk.setAnnouncementsOn(false);
    EXPECT_FALSE(talk.announcementsOn());
    EXPECT_FALSE(session.switches.voiceAnnouncements.current);
    EXPECT_TRUE(session.switches.voiceAnnouncements.startDefault);
}

// A layer without output: here the render folder cannot be made.
class TalkWithoutOutput : public ::testing::Test {
protected:
    QTemporaryDir root;
    // The path lies below a regular file, so the folder cannot be made.
    ScopedEnv wav{platform::speech::WavFolderSink::kEnvironmentVariable, (root.path() + "/file/sub").toUtf8()};
    testsupport::DialogRecorder dialogs;
    tracker::TrackerSession session;
    // Optional, so the engine is built in the constructor body after the file exists.
    std::optional<platform::speech::TextToSpeech> engine;

    TalkWithoutOutput()
    {
        QFile file(root.path() + "/file");
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The file was created and closed in the constructor body before the engine is made.
        engine.emplace();
    }
};

TEST_F(TalkWithoutOutput, TestSaysWhyAndAnnouncementsAreSkippedWithOneLine)
{
    ASSERT_FALSE(engine->available());
    speech::Talk talk(*engine, dialogs, session, [] { return std::optional<QString>("SO50"); });
    // Without output there are no voices.
    EXPECT_TRUE(talk.voices().isEmpty());
    talk.setAnnouncementsOn(true);
    talk.test();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(dialogs.texts()[0].startsWith("No speech output is available: ")) << dialogs.texts()[0].toStdString();
    // The dialog names the folder that could not be made.
    EXPECT_TRUE(dialogs.texts()[0].contains(root.path() + "/file/sub"));

    testing::internal::CaptureStderr();
    // The skipped announcement leaves exactly one line on standard error, naming the text.
    talk.announceRise("SO50");
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_NE(errors.find("Satellite S O50 rising!"), std::string::npos) << errors;
}
