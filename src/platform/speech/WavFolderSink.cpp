/*
 * Renders utterances to numbered files in a folder. Samples are gathered in memory between begin()
 * and end(). A complete utterance is then written as a four-digit-numbered .wav file with its text
 * in a .txt file of the same number, each saved atomically. usable() creates the folder and
 * continues numbering after the highest existing WAV file.
 */
#include "platform/speech/WavFolderSink.h"

#include <QDir>
#include <QSaveFile>

#include <algorithm>
#include <cstdio>

namespace velkora::platform::speech {

namespace {

// Appends the low size bytes of value, lowest first: 0x1234 with size 2 gives 0x34 then 0x12.
void putLittleEndian(QByteArray &bytes, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

bool saveAtomically(const QString &path, const QByteArray &bytes, QString &why)
{
    // QSaveFile writes to a temporary file and replaces the target only at commit(), so a failed
    // or short write leaves no partial file under path.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    why = path + ": " + file.errorString();
    return false;
}

} // namespace

bool writeWavFile(const QString &path, const std::vector<std::int16_t> &samples, int sampleRate, QString &why)
{
    // The header below is 44 bytes and the RIFF size is the file size less 8, hence 36 +
    // dataBytes; at 22050 Hz mono 16-bit the byte rate is 44100 and each frame is 2 bytes.
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));
    QByteArray bytes;
    bytes.reserve(44 + static_cast<int>(dataBytes));
    bytes.append("RIFF");
    putLittleEndian(bytes, 36 + dataBytes, 4);
    bytes.append("WAVEfmt ");
    putLittleEndian(bytes, 16, 4);                                   // format chunk size
    putLittleEndian(bytes, 1, 2);                                    // PCM
    putLittleEndian(bytes, 1, 2);                                    // mono
    putLittleEndian(bytes, static_cast<std::uint32_t>(sampleRate), 4);
    putLittleEndian(bytes, static_cast<std::uint32_t>(sampleRate) * 2, 4); // bytes per second
    putLittleEndian(bytes, 2, 2);                                    // block align
    putLittleEndian(bytes, 16, 2);                                   // bits per sample
    bytes.append("data");
    putLittleEndian(bytes, dataBytes, 4);
    for (std::int16_t s : samples)
        putLittleEndian(bytes, static_cast<std::uint16_t>(s), 2);
    return saveAtomically(path, bytes, why);
}

WavFolderSink::WavFolderSink(QString folder) : m_folder(std::move(folder)) {}

bool WavFolderSink::usable(QString &why)
{
    QDir dir(m_folder);
    // mkpath(".") creates the folder and any missing parents, and succeeds when it already exists.
    if (!dir.mkpath(".")) {
        why = "cannot create the folder " + m_folder;
        return false;
    }
    for (const QString &name : dir.entryList({"*.wav"}, QDir::Files))
        m_number = std::max(m_number, name.chopped(4).toInt());
    return true;
}

bool WavFolderSink::begin(const QString &text, int sampleRate, QString &)
{
    m_text = text;
    m_sampleRate = sampleRate;
    m_samples.clear();
    return true;
}

bool WavFolderSink::write(const std::int16_t *samples, std::size_t count)
{
    m_samples.insert(m_samples.end(), samples, samples + count);
    return true;
}

void WavFolderSink::end(bool complete)
{
    // A cut-short utterance writes nothing and uses no number.
    if (!complete)
        return;
    // Four digits with leading zeros, e.g. 0008; the number is used up even if saving then fails,
    // and past 9999 the names get longer.
    const QString base = QDir(m_folder).filePath(QString("%1").arg(++m_number, 4, 10, QChar('0')));
    QString why;
    // The text goes last: once it is there, its sound is complete.
    if (!writeWavFile(base + ".wav", m_samples, m_sampleRate, why) ||
        !saveAtomically(base + ".txt", m_text.toUtf8(), why))
        std::fprintf(stderr, "Speech not rendered: %s\n", qPrintable(why));
}

} // namespace velkora::platform::speech
