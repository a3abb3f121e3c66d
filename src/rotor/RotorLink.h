#pragma once
// The tracker's side of a rotor server: starts the chosen server program in
// its folder, links to it over DDE and sends every rotor command as a macro
// ("ClientOn" first, "Close" at quit). The ARS program gets its own dialect:
// pokes of "GA:" and "GE:" to the item "AZIMUTH" of topic "RCI".

#include "platform/DialogService.h"
#include "rotor/EditionRotorCommand.h"
#include "rotor/LinkServices.h"

#include <QLocale>
#include <QString>

namespace velkora::rotor {

inline constexpr int kServerStartWaitMs = 1200;
inline constexpr int kCloseWaitMs = 1000;

class RotorLink {
public:
    RotorLink(RotorConversation &conversation, ProgramStarter &starter, Sleeper &sleeper,
              platform::DialogService &dialogs, QLocale locale = QLocale());

    // serverPath: the full path of RotorServer.SQF, without extension. A
    // server that already serves is linked without starting another.
    void start(const QString &serverPath);
    // decimals: those of the tracker's command text and of the ARS dialect.
    void sendAngles(double azimuth, double elevation, int decimals);
    // The editions format the command text by the server's name instead, and
    // send the user to the tracker's setup.
    void setRules(const RotorRules &rules) { m_rules = rules; }
    void close();

    bool started() const { return m_started; }
    bool isArs() const { return m_ars; }
    const QString &service() const { return m_service; }

private:
    // A server that was not ready at the first attempt is linked at a later
    // send, and hears "ClientOn" then.
    bool ensureLinked();

    RotorConversation &m_conversation;
    ProgramStarter &m_starter;
    Sleeper &m_sleeper;
    platform::DialogService &m_dialogs;
    QLocale m_locale;
    QString m_service;
    bool m_started = false;
    bool m_ars = false;
    RotorRules m_rules;
};

// The warning when the server program file is missing; setupInMainProgram:
// the rotor setup is the tracker's, not this program's.
QString serverMissingMessage(const QString &serverPath, bool setupInMainProgram);

} // namespace velkora::rotor
