#pragma once
// A Yaesu FT-847 at the far end of a pseudo-terminal: main, satellite-receive
// and satellite-transmit VFOs, each with a frequency and a mode code. It takes
// the 5-byte commands, answers 03/13/23 with the VFO's frequency and mode and
// F7 with the TX state, and keeps every command for the test to read. As an
// FT-817 it has VFO A (the main slot) and VFO B (the transmit slot), and 81
// toggles which of them 01, 03 and 07 reach. It reads back the line settings.

#include "support/PtyLineSettings.h"
#include "support/PtyPeer.h"

#include <QByteArray>
#include <QStringList>

#include <mutex>

namespace velkora::testsupport {

class FakeYaesuRadio {
public:
    enum Vfo { Main, SatelliteRx, SatelliteTx };
    struct State {
        double kHz[3] = {0, 0, 0};
        std::uint8_t mode[3] = {0x08, 0x08, 0x08};
        bool catOn = false;
        bool satelliteMode = false;
        bool transmitting = false;
        bool vfoB = false;
    };

    explicit FakeYaesuRadio(PtyPeer &peer, bool singleReceiver = false)
        : m_peer(peer), m_singleReceiver(singleReceiver)
    {
        peer.setResponder([this](QByteArray &unanswered) { return answer(unanswered); });
    }

    // The peer may outlive the radio: it answers nothing more from here on.
    ~FakeYaesuRadio() { m_peer.setResponder({}); }
    FakeYaesuRadio(const FakeYaesuRadio &) = delete;
    FakeYaesuRadio &operator=(const FakeYaesuRadio &) = delete;

    State state() const
    {
        std::lock_guard lock(m_mutex);
        return m_state;
    }
    void setVfo(Vfo vfo, double kHz, std::uint8_t mode)
    {
        std::lock_guard lock(m_mutex);
        m_state.kHz[vfo] = kHz;
        m_state.mode[vfo] = mode;
    }

    // The baud rate and stop bits the tracker set on its end of the line.
    LineSettings lineSettings() const { return lineSettingsOf(m_peer.slavePath()); }

    // The operator keys the radio.
    void setTransmitting(bool on)
    {
        std::lock_guard lock(m_mutex);
        m_state.transmitting = on;
    }

    // The commands received since the last call, as hex text ("1459500011").
    // Waits for at least atLeast of them (a few seconds at most), then until
    // nothing more arrives for a moment, so bytes on their way count.
    QStringList newCommands(qsizetype atLeast = 0)
    {
        waitUntilTakenUp(m_peer.slavePath());
        m_peer.waitForReceived(m_seen + 5 * atLeast);
        const QByteArray all = m_peer.receivedOnceQuiet();
        QStringList commands;
        for (; m_seen + 5 <= all.size(); m_seen += 5)
            commands << QString::fromLatin1(all.mid(m_seen, 5).toHex().toUpper());
        return commands;
    }

private:
    static QByteArray bcd(double kHz)
    {
        QString digits = QString::number(kHz, 'f', 2).remove('.').rightJustified(9, '0');
        digits = digits.startsWith("12") ? "C" + digits.mid(2) : digits.mid(1);
        return QByteArray::fromHex(digits.toLatin1());
    }
    static double fromBcd(const QByteArray &bytes)
    {
        QString digits = QString::fromLatin1(bytes.left(4).toHex().toUpper());
        if (digits.startsWith('C'))
            digits = "12" + digits.mid(1);
        return digits.toLongLong() / 100.0;
    }

    // The main slot, or VFO B of a single-receiver radio toggled to it.
    Vfo main() const { return m_singleReceiver && m_state.vfoB ? SatelliteTx : Main; }

    QByteArray answer(QByteArray &unanswered)
    {
        std::lock_guard lock(m_mutex);
        QByteArray out;
        while (unanswered.size() >= 5) {
            const QByteArray command = unanswered.left(5);
            unanswered.remove(0, 5);
            const auto reply = [&](Vfo vfo) { out += bcd(m_state.kHz[vfo]) + char(m_state.mode[vfo]); };
            switch (quint8(command[4])) {
            case 0x00: m_state.catOn = true; break;
            case 0x80: m_state.catOn = false; break;
            case 0x4E: m_state.satelliteMode = true; break;
            case 0x8E: m_state.satelliteMode = false; break;
            case 0x01: m_state.kHz[main()] = fromBcd(command); break;
            case 0x11: m_state.kHz[SatelliteRx] = fromBcd(command); break;
            case 0x21: m_state.kHz[SatelliteTx] = fromBcd(command); break;
            case 0x07: m_state.mode[main()] = quint8(command[0]); break;
            case 0x17: m_state.mode[SatelliteRx] = quint8(command[0]); break;
            case 0x27: m_state.mode[SatelliteTx] = quint8(command[0]); break;
            case 0x08: m_state.transmitting = true; break;
            case 0x88: m_state.transmitting = false; break;
            case 0x03: reply(main()); break;
            case 0x81: m_state.vfoB = !m_state.vfoB; break;
            case 0xF7: out += char(m_state.transmitting ? 0x00 : 0x80); break;
            case 0x13: reply(SatelliteRx); break;
            case 0x23: reply(SatelliteTx); break;
            default: break;
            }
        }
        return out;
    }

    PtyPeer &m_peer;
    const bool m_singleReceiver;
    mutable std::mutex m_mutex;
    State m_state;
    qsizetype m_seen = 0;
};

} // namespace velkora::testsupport
