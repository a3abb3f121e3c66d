#pragma once
// Quindar's CAT topic: each macro ("RaOpen", "RaClose", "SF..", "SM..")
// becomes the radio family's commands, each for the RX or TX port, with the
// CAT delay where the family's sequence pauses. Frequencies and BCD packing
// come from the radio command sets.

#include "rotorservers/quindar/KctSettings.h"

#include <QByteArray>
#include <QLocale>
#include <QString>

#include <vector>

namespace velkora::rotorservers::quindar {

struct CatStep {
    char port = 0;    // 'A' or 'B'; 0: a pause of one CAT delay
    QByteArray bytes;
    bool operator==(const CatStep &) const = default;
};

class KctCat {
public:
    KctCat(const KctSettings &settings, const IcomAddresses &icom, const TrackerOptions &options,
           QLocale locale = QLocale());

    // What a macro sends; nothing for any other text.
    std::vector<CatStep> macro(const QString &command);
    // Yaesu at start: CAT off, pause, CAT on, pause, satellite mode on.
    std::vector<CatStep> start();
    // Yaesu before "Close": CAT off.
    std::vector<CatStep> beforeClose();

    // The frequencies the last "SF" showed, as received.
    QString rxText() const { return m_rxText; }
    QString txText() const { return m_txText; }

private:
    std::vector<CatStep> frequencies(const QString &command);
    std::vector<CatStep> modes(const QString &command);
    QByteArray yaesuFrequency(double kHz, int opcode);
    QByteArray yaesuMode(const QString &mode, int opcode) const;
    QByteArray icomFrequency(double kHz, int address) const;
    QByteArray icomBand(int address, char band) const;
    QByteArray icomMode(const QString &mode, int address);

    KctSettings m_settings;
    IcomAddresses m_icom;
    TrackerOptions m_options;
    QLocale m_locale;
    QByteArray m_yaesuFiller{3, '\0'}; // the middle bytes of the last frequency command
    bool m_icomFilter = false;          // set by CW: the filter byte stays in all later mode commands
    QString m_rxText;
    QString m_txText;
};

} // namespace velkora::rotorservers::quindar
