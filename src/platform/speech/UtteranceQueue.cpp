/*
 * A bounded queue guarded by one mutex, with one condition variable waking both the worker in
 * pop() and any caller of waitUntilIdle(); m_speaking covers the time between pop() and done().
 */
#include "platform/speech/UtteranceQueue.h"

#include <chrono>

namespace velkora::platform::speech {

bool UtteranceQueue::push(Utterance utterance)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_closed || m_waiting.size() >= m_capacity)
            return false;
        m_waiting.push_back(std::move(utterance));
    }
    // Notified after the lock is released; notify_all because an idle waiter and the worker may
    // both be waiting.
    m_changed.notify_all();
    return true;
}

std::optional<Utterance> UtteranceQueue::pop()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_closed || !m_waiting.empty(); });
    // Closing wins over any items left, though close() also empties the queue.
    if (m_closed)
        return std::nullopt;
    Utterance next = std::move(m_waiting.front());
    m_waiting.pop_front();
    // Set in the same locked step as the removal, so a waiter never sees an empty queue with
    // nothing marked speaking while an utterance is still in hand.
    m_speaking = true;
    return next;
}

void UtteranceQueue::done()
{
    {
        std::lock_guard lock(m_mutex);
        m_speaking = false;
    }
    m_changed.notify_all();
}

void UtteranceQueue::close()
{
    {
        std::lock_guard lock(m_mutex);
        m_closed = true;
        m_waiting.clear();
    }
    m_changed.notify_all();
}

bool UtteranceQueue::waitUntilIdle(int timeoutMs)
{
    std::unique_lock lock(m_mutex);
    // Returns true at once when already idle.
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                              [this] { return m_waiting.empty() && !m_speaking; });
}

} // namespace velkora::platform::speech
