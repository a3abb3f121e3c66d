#pragma once
// A Kenwood radio at the far end of a pseudo-terminal, as a TS-2000 (VFO A and
// B, "TS1;" swaps them) or a TS-790 (the "DC" command chooses the band "FA"
// sets and reads). Answers "FA;" and "ID;", keeps every command and reads
// back the line settings.

#include "support/PtyLineSettings.h"
#include "support/PtyPeer.h"

#include <QByteArray>
#include <QStringList>

#include <mutex>

namespace velkora::testsupport {

class FakeKenwoodRadio {
public:
    struct State {
        double kHz[2] = {0, 0}; // TS-2000: VFO A, B; TS-790: DC0 band, DC1 band
        int dcSide = 1;
    };

    FakeKenwoodRadio(PtyPeer &peer, bool ts790) : m_peer(peer), m_ts790(ts790)
    {
        peer.setResponder([this](QByteArray &unanswered) { return answer(unanswered); });
    }

    // The peer may outlive the radio: it answers nothing more from here on.
    ~FakeKenwoodRadio() { m_peer.setResponder({}); }
    FakeKenwoodRadio(const FakeKenwoodRadio &) = delete;
    FakeKenwoodRadio &operator=(const FakeKenwoodRadio &) = delete;

    State state() const
    {
        std::lock_guard lock(m_mutex);
        return m_state;
    }
    void setFrequency(int index, double kHz)
    {
        std::lock_guard lock(m_mutex);
        m_state.kHz[index] = kHz;
    }

    // The side whose band "FA" sets, as the operator or a command left it.
    void setSide(int dcSide)
    {
        std::lock_guard lock(m_mutex);
        m_state.dcSide = dcSide;
    }

    // The baud rate and stop bits the tracker set on its end of the line.
    LineSettings lineSettings() const { return lineSettingsOf(m_peer.slavePath()); }

    // The commands received since the last call ("FA00145950000;"). Waits for
    // at least atLeast of them (a few seconds at most), then until nothing
    // more arrives for a moment, so bytes on their way count.
    QStringList newCommands(qsizetype atLeast = 0)
    {
        waitUntilTakenUp(m_peer.slavePath());
        for (int i = 0; i < 5000 && m_peer.received().mid(m_seen).count(';') < atLeast; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const QByteArray all = m_peer.receivedOnceQuiet();
        QStringList commands;
        for (qsizetype end; (end = all.indexOf(';', m_seen)) >= 0; m_seen = end + 1)
            commands << QString::fromLatin1(all.mid(m_seen, end - m_seen + 1));
        return commands;
    }

private:
    int vfoA() const { return m_ts790 ? m_state.dcSide : 0; }

    QByteArray answer(QByteArray &unanswered)
    {
        std::lock_guard lock(m_mutex);
        QByteArray out;
        for (qsizetype end; (end = unanswered.indexOf(';')) >= 0;) {
            const QByteArray command = unanswered.left(end);
            unanswered.remove(0, end + 1);
            if (command == "FA")
                out += "FA" + QByteArray::number(qRound64(m_state.kHz[vfoA()] * 1000)).rightJustified(11, '0') + ";";
            else if (command == "ID")
                out += m_ts790 ? "ID007;" : "ID019;";
            else if (command.startsWith("FA"))
                m_state.kHz[vfoA()] = command.mid(2).toLongLong() / 1000.0;
            else if (command.startsWith("FB"))
                m_state.kHz[1] = command.mid(2).toLongLong() / 1000.0;
            else if (command == "TS1")
                std::swap(m_state.kHz[0], m_state.kHz[1]);
            else if (command.startsWith("DC"))
                m_state.dcSide = command.mid(2).toInt();
        }
        return out;
    }

    PtyPeer &m_peer;
    const bool m_ts790;
    mutable std::mutex m_mutex;
    State m_state;
    qsizetype m_seen = 0;
};

} // namespace velkora::testsupport
