#pragma once
// Reading what the speech layer rendered: the WAV files and texts of a
// VELKORA_SPEECH_WAV folder, their length and their voice's pitch.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace velkora::speechtest {

struct Wav {
    int sampleRate = 0;
    std::vector<std::int16_t> samples;
    double seconds() const { return sampleRate ? double(samples.size()) / sampleRate : 0; }
    bool silent() const
    {
        return std::all_of(samples.begin(), samples.end(), [](std::int16_t s) { return s == 0; });
    }
};

inline std::uint32_t littleEndian(const QByteArray &b, int at, int size)
{
    std::uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i)
        v = (v << 8) | static_cast<std::uint8_t>(b[at + i]);
    return v;
}

// A mono 16-bit PCM file as the speech layer writes it (header checked).
inline Wav readWav(const QString &path)
{
    QFile f(path);
    Wav wav;
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "missing " << path.toStdString();
        return wav;
    }
    const QByteArray b = f.readAll();
    EXPECT_TRUE(b.startsWith("RIFF") && b.mid(8, 8) == "WAVEfmt " && b.mid(36, 4) == "data") << path.toStdString();
    EXPECT_EQ(littleEndian(b, 20, 2), 1u);  // PCM
    EXPECT_EQ(littleEndian(b, 22, 2), 1u);  // mono
    EXPECT_EQ(littleEndian(b, 34, 2), 16u); // bits
    EXPECT_EQ(littleEndian(b, 40, 4), static_cast<std::uint32_t>(b.size() - 44));
    wav.sampleRate = static_cast<int>(littleEndian(b, 24, 4));
    for (int at = 44; at + 1 < b.size(); at += 2)
        wav.samples.push_back(static_cast<std::int16_t>(littleEndian(b, at, 2)));
    return wav;
}

inline QString numbered(int n, const char *suffix)
{
    return QString("%1.%2").arg(n, 4, 10, QChar('0')).arg(suffix);
}

// The texts spoken into the folder, in the order they were spoken.
inline QStringList spokenTexts(const QString &folder)
{
    QStringList texts;
    for (int n = 1; QFile::exists(QDir(folder).filePath(numbered(n, "txt"))); ++n) {
        QFile f(QDir(folder).filePath(numbered(n, "txt")));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        texts << QString::fromUtf8(f.readAll());
    }
    return texts;
}

inline Wav spokenWav(const QString &folder, int n) { return readWav(QDir(folder).filePath(numbered(n, "wav"))); }

// The voice's fundamental frequency: the median over loud 40 ms frames of the
// lag with the strongest normalised autocorrelation between 60 and 400 Hz.
inline double fundamentalFrequency(const Wav &wav)
{
    const int rate = wav.sampleRate, frame = rate / 25, minLag = rate / 400, maxLag = rate / 60;
    const auto &s = wav.samples;
    std::vector<double> estimates;
    for (std::size_t start = 0; start + frame + maxLag < s.size(); start += frame) {
        double energy = 0;
        for (int i = 0; i < frame; ++i)
            energy += double(s[start + i]) * s[start + i];
        if (std::sqrt(energy / frame) < 1000)
            continue;
        double best = 0;
        int bestLag = 0;
        for (int lag = minLag; lag <= maxLag; ++lag) {
            double c = 0, shifted = 0;
            for (int i = 0; i < frame; ++i) {
                c += double(s[start + i]) * s[start + i + lag];
                shifted += double(s[start + i + lag]) * s[start + i + lag];
            }
            const double r = c / std::sqrt(energy * shifted + 1);
            if (r > best) {
                best = r;
                bestLag = lag;
            }
        }
        if (best > 0.5)
            estimates.push_back(double(rate) / bestLag);
    }
    if (estimates.empty())
        return 0;
    std::nth_element(estimates.begin(), estimates.begin() + estimates.size() / 2, estimates.end());
    return estimates[estimates.size() / 2];
}

// Sets an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char *name, const QByteArray &value) : m_name(name), m_had(qEnvironmentVariableIsSet(name)),
                                                           m_old(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~ScopedEnv()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    ScopedEnv(const ScopedEnv &) = delete;
    ScopedEnv &operator=(const ScopedEnv &) = delete;

private:
    const char *m_name;
    bool m_had;
    QByteArray m_old;
};

// Long enough for any utterance of these tests on a slow machine; not a measure.
inline constexpr int kSpeechWaitMs = 60000;

} // namespace velkora::speechtest
