// The speech layer with the real engine, rendering into WAV files.

#include "SpeechTestSupport.h"

#include "platform/speech/SoundDeviceSink.h"
#include "platform/speech/SpeechScales.h"
#include "platform/speech/TextToSpeech.h"
#include "platform/speech/UtteranceQueue.h"
#include "platform/speech/WavFolderSink.h"

#include <QTemporaryDir>

using namespace velkora;
using namespace velkora::speechtest;
using platform::speech::TextToSpeech;

namespace {

class RenderedSpeech : public ::testing::Test {
protected:
    QTemporaryDir folder;
    ScopedEnv wav{platform::speech::WavFolderSink::kEnvironmentVariable, folder.path().toUtf8()};
    TextToSpeech speech;

    // Speaks each text and returns what was rendered, in order.
    std::vector<Wav> render(const QStringList &texts)
    {
        const int before = spokenTexts(folder.path()).size();
        for (const QString &t : texts)
            EXPECT_TRUE(speech.speak(t));
        // The files are read only after waitUntilIdle reports the output idle, so every file for
        // these texts has been written by then.
        EXPECT_TRUE(speech.waitUntilIdle(kSpeechWaitMs));
        std::vector<Wav> out;
        // File numbers start at 1, so the first new file is before + 1.
        for (int n = before + 1; n <= before + texts.size(); ++n)
            out.push_back(spokenWav(folder.path(), n));
        return out;
    }
    // Sets one scale through a member-function pointer (setRate, setVolume or setPitch) and
    // renders a single text with it. The setting stays on the fixture's speech object, so later
    // calls in the same test inherit it unless they set it again.
    Wav renderWith(bool (TextToSpeech::*set)(int), int value, const QString &text = "Satellite S O50 rising!")
    {
        EXPECT_TRUE((speech.*set)(value));
        return render({text}).front();
    }
};

} // namespace

// Checks that two texts give two files whose recorded texts come back in speaking order. Each file
// must last over half a second and hold sound.
TEST_F(RenderedSpeech, EachUtteranceBecomesANumberedWavWithItsText)
{
    ASSERT_TRUE(speech.available()) << speech.unavailableReason().toStdString();
    // More than one voice is needed, because the out-of-range test selects voice 1.
    EXPECT_GT(speech.voiceCount(), 1);
    EXPECT_TRUE(speech.voiceName(0).startsWith("English")) << speech.voiceName(0).toStdString();
    const std::vector<Wav> wavs = render({"Satellite S O50 rising!", "Satellite NOAA 19 rising!"});
    EXPECT_EQ(spokenTexts(folder.path()), (QStringList{"Satellite S O50 rising!", "Satellite NOAA 19 rising!"}));
    for (const Wav &w : wavs) {
        EXPECT_GT(w.seconds(), 0.5);
        EXPECT_FALSE(w.silent());
    }
}

// The same text is rendered at the lowest, middle and highest rate, each into its own new file.
// The extremes must differ by a factor of at least 4 in length, and the three lengths must fall
// strictly in order.
TEST_F(RenderedSpeech, RateTenIsAtLeastFourTimesFasterThanRateMinusTen)
{
    const double slow = renderWith(&TextToSpeech::setRate, platform::speech::kRateMin).seconds();
    const double normal = renderWith(&TextToSpeech::setRate, 0).seconds();
    const double fast = renderWith(&TextToSpeech::setRate, platform::speech::kRateMax).seconds();
    EXPECT_GE(slow, 4 * fast) << slow << " " << fast;
    EXPECT_GT(slow, normal);
    EXPECT_GT(normal, fast);
}

// Volume 0 must give a silent file, while volume 100 must not.
TEST_F(RenderedSpeech, VolumeZeroIsSilenceAndHundredIsNot)
{
    EXPECT_TRUE(renderWith(&TextToSpeech::setVolume, 0).silent());
    EXPECT_FALSE(renderWith(&TextToSpeech::setVolume, 100).silent());
}

// The fundamental frequencies must rise strictly from the lowest pitch through 0 to the highest.
TEST_F(RenderedSpeech, HigherPitchGivesAHigherVoice)
{
    const double low = fundamentalFrequency(renderWith(&TextToSpeech::setPitch, platform::speech::kPitchMin));
    const double normal = fundamentalFrequency(renderWith(&TextToSpeech::setPitch, 0));
    const double high = fundamentalFrequency(renderWith(&TextToSpeech::setPitch, platform::speech::kPitchMax));
    // A detected frequency above 0 shows that the analysis found a voice at all. Otherwise a zero
    // for low would pass low < normal trivially.
    EXPECT_GT(low, 0);
    EXPECT_LT(low, normal);
    EXPECT_LT(normal, high);
}

TEST_F(RenderedSpeech, ValuesOutOfRangeAreRefusedAndChangeNothing)
{
    // Non-default values are set first, so any refused call that still wrote its value would show
    // up as a change in the checks below.
    ASSERT_TRUE(speech.setVoice(1) && speech.setRate(3) && speech.setVolume(40) && speech.setPitch(-2));
    // Pairs each setter with a value just outside its range. For voices this is -1 and
    // voiceCount(), which is one past the last index; the other scales get one step beyond each
    // end.
    const struct {
        bool (TextToSpeech::*set)(int);
        int value;
    } refused[] = {{&TextToSpeech::setVoice, -1},      {&TextToSpeech::setVoice, speech.voiceCount()},
                   {&TextToSpeech::setRate, -11},      {&TextToSpeech::setRate, 11},
                   {&TextToSpeech::setVolume, -1},     {&TextToSpeech::setVolume, 101},
                   {&TextToSpeech::setPitch, -11},     {&TextToSpeech::setPitch, 11}};
    for (const auto &r : refused)
        EXPECT_FALSE((speech.*r.set)(r.value)) << r.value;
    EXPECT_EQ(speech.voice(), 1);
    EXPECT_EQ(speech.rate(), 3);
    EXPECT_EQ(speech.volume(), 40);
    EXPECT_EQ(speech.pitch(), -2);
    // Asking for a name one past the last voice gives an empty string, not a failure.
    EXPECT_TRUE(speech.voiceName(speech.voiceCount()).isEmpty());
}

// If the engine interpreted markup, the literal name would sound like its reduced form and give no
// more samples. Spoken character by character, "<b>AB</b>" must render longer than "AB".
TEST_F(RenderedSpeech, MarkupInANameIsSpokenAsItsCharacters)
{
    // Each name beside what markup handling would have left of it.
    const struct {
        QString name, ifInterpreted;
    } names[] = {{"<b>AB</b>", "AB"}, {"A&amp;B", "A&B"}, {"A<B", "AB"}, {"[[a]]", "a"}};
    for (const auto &n : names) {
        const std::vector<Wav> w = render({"Satellite " + n.name + " rising!", "Satellite " + n.ifInterpreted + " rising!"});
        // w[0] is the literal name and w[1] is what interpretation would leave of it.
        EXPECT_GT(w[0].samples.size(), w[1].samples.size()) << n.name.toStdString();
    }
    const QStringList texts = spokenTexts(folder.path());
    // The recorded texts keep the names as given: the tags stay in place and "&amp;" is not turned
    // into "&".
    EXPECT_EQ(texts.first(), "Satellite <b>AB</b> rising!");
    EXPECT_TRUE(texts.contains("Satellite A&amp;B rising!"));
}

// All twelve texts are handed over back to back before any wait. Each speak must therefore accept
// its text while earlier ones are still pending.
TEST_F(RenderedSpeech, TwelveAnnouncementsAtOnceAreAllSpokenInOrder)
{
    QStringList texts;
    for (char c = 'A'; c <= 'L'; ++c)
        texts << QString("Satellite %1 rising!").arg(c);
    for (const QString &t : texts)
        ASSERT_TRUE(speech.speak(t)) << t.toStdString();
    ASSERT_TRUE(speech.waitUntilIdle(kSpeechWaitMs));
    EXPECT_EQ(spokenTexts(folder.path()), texts);
    // Files 1 to 12 must each hold sound, not just exist.
    for (int n = 1; n <= texts.size(); ++n)
        EXPECT_FALSE(spokenWav(folder.path(), n).silent()) << n;
}

// Two objects speak into the same folder one after the other. The second must number its file
// after the first one's file rather than overwrite it.
TEST(SpeechIntoWavFiles, NumberingGoesOnAfterWhatTheFolderHolds)
{
    QTemporaryDir folder;
    ScopedEnv wav(platform::speech::WavFolderSink::kEnvironmentVariable, folder.path().toUtf8());
    for (const char *text : {"first run", "second run"}) {
        // Built inside the loop, so the first object is destroyed before the second is created.
        // Two live objects would not both get the engine, as SpeechLayers shows.
        TextToSpeech speech;
        ASSERT_TRUE(speech.speak(text));
        ASSERT_TRUE(speech.waitUntilIdle(kSpeechWaitMs));
    }
    EXPECT_EQ(spokenTexts(folder.path()), (QStringList{"first run", "second run"}));
}

TEST(UtteranceQueue, HoldsAFixedNumberAndRefusesMore)
{
    // The queue is given the speech layer's own capacity constant.
    platform::speech::UtteranceQueue queue(TextToSpeech::kQueueCapacity);
    for (int i = 0; i < TextToSpeech::kQueueCapacity; ++i)
        EXPECT_TRUE(queue.push({QString::number(i), {}}));
    // A full queue refuses the extra push instead of blocking.
    EXPECT_FALSE(queue.push({"one too many", {}}));
    EXPECT_EQ(queue.pop()->text, "0");
    // After one pop and done(), a push succeeds again.
    queue.done();
    EXPECT_TRUE(queue.push({"room again", {}}));
    queue.close();
    // After close, pop gives nothing even though items are still queued, and push is refused.
    EXPECT_FALSE(queue.pop().has_value());
    EXPECT_FALSE(queue.push({"closed", {}}));
}

// The library starts once per process: a start that fails needs a process of
// its own, so these checks run in a fresh copy of the test program.
static void expectInFreshProcess(void (*checks)())
{
    // The threadsafe style starts the child by running the test program again, so the child is a
    // fresh process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Failures inside the child are not seen by the parent. The child therefore exits with 1 on
    // any failure, which turns into a parent failure through ExitedWithCode(0).
    EXPECT_EXIT(
        {
            checks();
            std::exit(::testing::Test::HasFailure() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(SpeechWithoutEngine, AnEngineThatCannotStartLeavesNoVoicesAndSpeaksNothing)
{
    // An empty data folder makes the engine fail to start. The reason names that folder, speak
    // fails carrying the same reason, and no file is written.
    expectInFreshProcess([] {
        QTemporaryDir emptyData, folder;
        ScopedEnv data("ESPEAK_DATA_PATH", emptyData.path().toUtf8());
        ScopedEnv wav(platform::speech::WavFolderSink::kEnvironmentVariable, folder.path().toUtf8());
        TextToSpeech speech;
        EXPECT_FALSE(speech.available());
        EXPECT_TRUE(speech.unavailableReason().contains(emptyData.path())) << speech.unavailableReason().toStdString();
        EXPECT_EQ(speech.voiceCount(), 0);
        EXPECT_FALSE(speech.setVoice(0));
        QString why;
        EXPECT_FALSE(speech.speak("Satellite S O50 rising!", &why));
        EXPECT_TRUE(why.contains(speech.unavailableReason()));
        // With a zero timeout the wait still succeeds, because nothing was queued.
        EXPECT_TRUE(speech.waitUntilIdle(0));
        EXPECT_TRUE(spokenTexts(folder.path()).isEmpty());
    });
}

TEST(SpeechWithoutEngine, TheEngineStartsOnceItsDataIsBack)
{
    // The failing object and its data variable end with the inner block. A second object then
    // starts normally, so a failed start does not shut the engine out for the rest of the process.
    expectInFreshProcess([] {
        QTemporaryDir emptyData, folder;
        {
            ScopedEnv data("ESPEAK_DATA_PATH", emptyData.path().toUtf8());
            TextToSpeech failing;
            EXPECT_FALSE(failing.available());
        }
        ScopedEnv wav(platform::speech::WavFolderSink::kEnvironmentVariable, folder.path().toUtf8());
        TextToSpeech speech;
        EXPECT_TRUE(speech.available()) << speech.unavailableReason().toStdString();
        EXPECT_TRUE(speech.speak("back"));
        EXPECT_TRUE(speech.waitUntilIdle(kSpeechWaitMs));
        EXPECT_EQ(spokenTexts(folder.path()), QStringList{"back"});
    });
}

// Of two live objects only the first gets the engine. The second reports itself unavailable and
// lists no voices.
TEST(SpeechLayers, OnlyOneLayerHoldsTheEngineAtATime)
{
    QTemporaryDir folder;
    ScopedEnv wav(platform::speech::WavFolderSink::kEnvironmentVariable, folder.path().toUtf8());
    TextToSpeech first;
    TextToSpeech second;
    EXPECT_TRUE(first.available());
    EXPECT_FALSE(second.available());
    EXPECT_EQ(second.voiceCount(), 0);
}

// On the sound output: where it cannot be opened (a machine without sound),
// three utterances leave at most one line, and none of the sound library's own.
// Where it can, they are spoken and nothing is printed.
TEST(SpeechOnTheSoundOutput, AnOutputThatCannotOpenIsReportedInOneLineOfOurs)
{
    // Capture covers both construction and destruction of the speech object, so anything printed
    // while shutting down is counted too.
    testing::internal::CaptureStderr();
    {
        velkora::platform::speech::TextToSpeech speech(std::make_unique<velkora::platform::speech::SoundDeviceSink>());
        // Speaks only when the output came up. Otherwise only what construction and destruction
        // print is checked.
        if (speech.available()) {
            for (const char *text : {"one", "two", "three"})
                speech.speak(text);
            EXPECT_TRUE(speech.waitUntilIdle(60000));
        }
    }
    const QString printed = QString::fromStdString(testing::internal::GetCapturedStderr());
    EXPECT_LE(printed.count('\n'), 1) << printed.toStdString();
    EXPECT_FALSE(printed.contains("ALSA")) << printed.toStdString();
}
