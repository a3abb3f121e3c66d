#pragma once
// ICOM radios on one CI-V bus at the far end of a pseudo-terminal: every frame
// comes back as the bus echo, followed by the addressed radio's answer. Each
// radio has a main and a sub band (or VFO A and B) with a frequency and a mode.
// The bus can be told to misbehave: stay silent, answer garbage, or refuse
// (FA) every frequency it is sent.

#include "support/PtyPeer.h"

#include <QByteArray>
#include <QList>

#include <cstdint>
#include <map>
#include <mutex>

namespace velkora::testsupport {

class FakeIcomRadio {
public:
    struct Band {
        double kHz = 0;
        std::uint8_t mode = 0x05;
    };
    struct Radio {
        Band bands[2];
        int selected = 0; // 0 main / VFO A, 1 sub / VFO B
        bool transmitting = false;
    };

    enum class Behaviour {
        Normal,
        Silent,            // no echo, no answer, nothing done
        Garbage,           // bytes that are no frame, nothing done
        RefuseFrequencies, // FA to every frequency; everything else as usual
    };

    explicit FakeIcomRadio(PtyPeer &peer) : m_peer(peer)
    {
        peer.setResponder([this](QByteArray &unanswered) { return answer(unanswered); });
    }

    void addRadio(std::uint8_t address, double mainKHz, double subKHz)
    {
        std::lock_guard lock(m_mutex);
        m_radios[address].bands[0].kHz = mainKHz;
        m_radios[address].bands[1].kHz = subKHz;
    }
    Radio radio(std::uint8_t address) const
    {
        std::lock_guard lock(m_mutex);
        return m_radios.at(address);
    }
    void setMainBand(std::uint8_t address, double kHz, std::optional<std::uint8_t> mode = std::nullopt)
    {
        std::lock_guard lock(m_mutex);
        m_radios[address].bands[0].kHz = kHz;
        if (mode)
            m_radios[address].bands[0].mode = *mode;
    }
    void setTransmitting(std::uint8_t address, bool on)
    {
        std::lock_guard lock(m_mutex);
        m_radios[address].transmitting = on;
    }
    // The band the radio's controls are on, as the operator left it.
    void selectBand(std::uint8_t address, int band)
    {
        std::lock_guard lock(m_mutex);
        m_radios[address].selected = band;
    }
    void setBehaviour(Behaviour behaviour)
    {
        std::lock_guard lock(m_mutex);
        m_behaviour = behaviour;
    }
    // Replies come from this address instead of the addressed radio's own.
    void answerAs(std::optional<std::uint8_t> address)
    {
        std::lock_guard lock(m_mutex);
        m_answerAs = address;
    }

    // The frames received since the last call, as hex text ("FEFE6000 07D0FD" without blanks).
    // Waits until nothing more arrives for a moment, so bytes still on their way are counted.
    QStringList newFrames()
    {
        const QByteArray all = m_peer.receivedOnceQuiet();
        QStringList frames;
        int from = m_seen;
        for (;;) {
            const int start = all.indexOf("\xFE\xFE", from);
            const int end = start < 0 ? -1 : all.indexOf('\xFD', start);
            if (end < 0)
                break;
            frames << QString::fromLatin1(all.mid(start, end - start + 1).toHex().toUpper());
            from = end + 1;
        }
        m_seen = from;
        return frames;
    }

private:
    static QByteArray bcd(double kHz)
    {
        const QString digits = QString::number(kHz, 'f', 3).remove('.').rightJustified(10, '0');
        QByteArray bytes;
        for (int pair = 4; pair >= 0; --pair)
            bytes += char(digits.mid(pair * 2, 2).toInt(nullptr, 16));
        return bytes;
    }
    static double fromBcd(const QByteArray &bytes)
    {
        QString digits;
        for (int i = 4; i >= 0; --i)
            digits += QString::number(quint8(bytes[i]), 16).rightJustified(2, '0');
        return digits.toLongLong() / 1000.0;
    }

    QByteArray answer(QByteArray &unanswered)
    {
        QByteArray out;
        for (;;) {
            const int start = unanswered.indexOf("\xFE\xFE");
            const int end = start < 0 ? -1 : unanswered.indexOf('\xFD', start);
            if (end < 0)
                return out;
            const QByteArray frame = unanswered.mid(start, end - start + 1);
            unanswered.remove(0, end + 1);
            std::lock_guard lock(m_mutex);
            if (m_behaviour == Behaviour::Silent)
                continue;
            if (m_behaviour == Behaviour::Garbage) {
                out += QByteArray("\x13\x5A\xFE\x42\x00\x99\x07\x31\xC4", 9);
                continue;
            }
            out += frame; // the bus echo
            out += reply(frame);
        }
    }

    QByteArray reply(const QByteArray &frame)
    {
        const std::uint8_t to = std::uint8_t(frame[2]);
        const auto it = m_radios.find(to);
        if (it == m_radios.end() || frame.size() < 6)
            return {};
        Radio &r = it->second;
        const QByteArray body = frame.mid(4, frame.size() - 5);
        const std::uint8_t from = m_answerAs.value_or(to);
        auto out = [from](const QByteArray &data) { return QByteArray("\xFE\xFE\x00", 3) + char(from) + data + '\xFD'; };
        switch (quint8(body[0])) {
        case 0x03: return out("\x03" + bcd(r.bands[r.selected].kHz));
        case 0x04: return out(QByteArray(1, 0x04) + char(r.bands[r.selected].mode) + '\x01');
        case 0x05:
            if (m_behaviour == Behaviour::RefuseFrequencies)
                return out("\xFA");
            r.bands[r.selected].kHz = fromBcd(body.mid(1, 5));
            break;
        case 0x06: r.bands[r.selected].mode = quint8(body[1]); break;
        case 0x07:
            if (quint8(body[1]) == 0xB0)
                std::swap(r.bands[0], r.bands[1]);
            else
                r.selected = (quint8(body[1]) & 0x0F) == 0x01 ? 1 : 0;
            break;
        case 0x1C: return out(QByteArray("\x1C\x00", 2) + char(r.transmitting ? 1 : 0));
        case 0x15: return out(r.transmitting ? QByteArray("\x15\x02\x00\x00", 4) : QByteArray("\x15\x02\x00\x45", 4));
        default: break;
        }
        return out("\xFB");
    }

    PtyPeer &m_peer;
    mutable std::mutex m_mutex;
    std::map<std::uint8_t, Radio> m_radios;
    std::optional<std::uint8_t> m_answerAs;
    Behaviour m_behaviour = Behaviour::Normal;
    int m_seen = 0;
};

} // namespace velkora::testsupport
