#pragma once
// The texts waiting to be spoken, first in first out, with a fixed bound so a
// fault that repeats announcements cannot grow it without limit. Filled by the
// GUI thread, emptied by the speech worker.

#include "platform/speech/SpeechScales.h"

#include <QString>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>

namespace velkora::platform::speech {

struct Utterance {
    QString text;
    VoiceSettings settings;
};

class UtteranceQueue {
public:
    explicit UtteranceQueue(std::size_t capacity) : m_capacity(capacity) {}

    // False when the queue is full or closed; never waits.
    bool push(Utterance utterance);
    // Waits for the next utterance; nothing once the queue is closed.
    std::optional<Utterance> pop();
    // The worker finished the utterance it took.
    void done();
    // Drops what waits and wakes the worker to end.
    void close();
    // Waits until nothing waits and nothing is being spoken; false on timeout.
    bool waitUntilIdle(int timeoutMs);

private:
    const std::size_t m_capacity;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Utterance> m_waiting;
    bool m_speaking = false;
    bool m_closed = false;
};

} // namespace velkora::platform::speech
