/*
 * Wraps libespeak-ng for synchronous synthesis. The constructor claims the process-wide library
 * through an atomic flag, starts it once, and lists its voices in a preferred order. synthesise()
 * loads the chosen voice only when it changed and sets rate, volume and pitch. It then hands the
 * library a Synthesis record whose pointer comes back with every sample block in receiveSamples,
 * which forwards the samples to the caller's output and aborts when that output refuses them.
 */
#include "platform/speech/EspeakEngine.h"

#include <espeak-ng/espeak_ng.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <vector>

namespace velkora::platform::speech {

namespace {

// Synthesis chunks of 50 ms keep the first sound close to the request.
constexpr int kBufferMilliseconds = 50;

// Set by the engine that owns the library and cleared by its destructor; exchange() makes the test
// and the claim one step, so of two engines built at once only one becomes the owner.
std::atomic<bool> g_libraryInUse{false};
// Started once per process and kept: this library version hangs when it is
// terminated a second time, so it is never terminated (the process's end frees it).
bool g_libraryStarted = false;

QString statusText(espeak_ng_STATUS status)
{
    // Zero-filled so the text is terminated even if the library writes nothing into it.
    char text[512] = {};
    espeak_ng_GetStatusCodeMessage(status, text, sizeof text);
    return QString::fromLocal8Bit(text);
}

// Passed as user data to espeak_ng_Synthesize and read back from each callback's events; stopped
// tells synthesise that the output, not the library, ended the run.
struct Synthesis {
    const EspeakEngine::SampleOutput *out;
    bool stopped = false;
};

// Called by the library for each synthesised block during espeak_ng_Synthesize; a missing record
// or an empty block is passed over with 0 so synthesis goes on, while 1 asks the library to stop.
int receiveSamples(short *samples, int count, espeak_EVENT *events)
{
    auto *synthesis = static_cast<Synthesis *>(events ? events->user_data : nullptr);
    if (!synthesis || !samples || count <= 0)
        return 0;
    if (!(*synthesis->out)(reinterpret_cast<const std::int16_t *>(samples), static_cast<std::size_t>(count))) {
        synthesis->stopped = true;
        return 1; // abort
    }
    return 0;
}

// Sort key for listVoices: 0 for the identifier gmw/en, 1 for any voice whose first language
// starts with en, 2 for the rest.
int voiceRank(const espeak_VOICE &voice)
{
    if (std::strcmp(voice.identifier, "gmw/en") == 0)
        return 0;
    // languages: a priority byte, then the language name.
    return std::strncmp(voice.languages + 1, "en", 2) == 0 ? 1 : 2;
}

} // namespace

EspeakEngine::EspeakEngine()
{
    // A second engine stays not ready and not owner, so its destructor leaves the first engine's
    // claim alone.
    if (g_libraryInUse.exchange(true)) {
        m_error = "the speech engine is already in use in this program";
        return;
    }
    m_owner = true;
    // Sample rate and voices are read only after a successful start; a failed one leaves no voices
    // and m_error set.
    m_ready = start();
    if (m_ready) {
        m_sampleRate = espeak_ng_GetSampleRate();
        listVoices();
    }
}

EspeakEngine::~EspeakEngine()
{
    // Only the owner releases the claim; the library itself stays started for the next engine to
    // reuse.
    if (m_owner)
        g_libraryInUse = false;
}

bool EspeakEngine::start()
{
    // An engine built after an earlier one was destroyed finds the library running and skips
    // initialisation.
    if (g_libraryStarted)
        return true;
    // A null path lets the library choose its default data folder or the one the environment
    // names.
    espeak_ng_InitializePath(nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    espeak_ng_STATUS status = espeak_ng_Initialize(&context);
    espeak_ng_ClearErrorContext(&context);
    // Output is set up only when initialisation succeeded; either failure lands in the one error
    // message below.
    if (status == ENS_OK)
        status = espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, kBufferMilliseconds, nullptr);
    if (status != ENS_OK) {
        const char *dataFolder = nullptr;
        espeak_Info(&dataFolder);
        m_error = "the speech engine did not start (" + statusText(status) + ", data folder " +
                  QString::fromLocal8Bit(dataFolder ? dataFolder : "?") + ")";
        return false;
    }
    // The callback is process-wide, so it is registered once, together with the started flag.
    espeak_SetSynthCallback(receiveSamples);
    g_libraryStarted = true;
    return true;
}

void EspeakEngine::listVoices()
{
    std::vector<const espeak_VOICE *> voices;
    for (const espeak_VOICE **v = espeak_ListVoices(nullptr); v && *v; ++v) {
        // Identifiers starting with mb/ are the MBROLA voices, which are left out.
        if (std::strncmp((*v)->identifier, "mb/", 3) != 0)
            voices.push_back(*v);
    }
    // stable_sort keeps the library's order within a rank: voices ranked 2, 1, 0, 1 in library
    // order come out as the rank-0 voice, the two rank-1 voices in their order, then the rank-2
    // one.
    std::stable_sort(voices.begin(), voices.end(),
                     [](const espeak_VOICE *a, const espeak_VOICE *b) { return voiceRank(*a) < voiceRank(*b); });
    for (const espeak_VOICE *v : voices)
        m_voiceNames << QString::fromUtf8(v->name);
}

bool EspeakEngine::apply(const VoiceSettings &settings, QString &why)
{
    // A voice is loaded only when its index differs from the last one loaded; a failed load resets
    // the cache to -1 so the next call tries again.
    if (settings.voice != m_loadedVoice) {
        const espeak_ng_STATUS status = espeak_ng_SetVoiceByName(m_voiceNames.at(settings.voice).toUtf8().constData());
        if (status != ENS_OK) {
            why = "voice " + m_voiceNames.at(settings.voice) + ": " + statusText(status);
            m_loadedVoice = -1;
            return false;
        }
        m_loadedVoice = settings.voice;
    }
    // The third argument 0 makes each value absolute; the scales are converted on every call so
    // changed settings apply to each utterance.
    espeak_ng_SetParameter(espeakRATE, engineRate(settings.rate), 0);
    espeak_ng_SetParameter(espeakVOLUME, engineVolume(settings.volume), 0);
    espeak_ng_SetParameter(espeakPITCH, enginePitch(settings.pitch), 0);
    return true;
}

bool EspeakEngine::synthesise(const QString &text, const VoiceSettings &settings, const SampleOutput &out, QString &why)
{
    // The index is checked here, before apply() looks the name up in m_voiceNames.
    if (!m_ready || settings.voice < 0 || settings.voice >= m_voiceNames.size()) {
        why = m_ready ? "no such voice" : m_error;
        return false;
    }
    if (!apply(settings, why))
        return false;
    // The size passed below counts the terminating zero of the UTF-8 bytes, and synthesis starts
    // at character 0 with no end position.
    const QByteArray utf8 = text.toUtf8();
    // Lives on this stack frame only for the call, which suffices because synchronous mode
    // delivers every callback before espeak_ng_Synthesize returns.
    Synthesis synthesis{&out};
    // Plain UTF-8 text: without espeakSSML and espeakPHONEMES nothing in it is markup.
    const espeak_ng_STATUS status = espeak_ng_Synthesize(utf8.constData(), static_cast<std::size_t>(utf8.size()) + 1, 0,
                                                         POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &synthesis);
    // A stop by the output is checked first, so it is reported as stopped whatever status the
    // library returns for the abort.
    if (synthesis.stopped) {
        why = "stopped";
        return false;
    }
    if (status != ENS_OK) {
        why = statusText(status);
        return false;
    }
    return true;
}

} // namespace velkora::platform::speech
