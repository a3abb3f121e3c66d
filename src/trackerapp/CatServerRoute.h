#pragma once
// The tracker's link to the KCT CAT server: Quindar, started from the suite's
// program folder (never from the folder of the user's settings) unless its
// service already answers (it may be serving as rotor server), linked on
// "CatServConv" and told "ClientOn". The radio's driver sends its macros
// through it; at quit the driver's "Close" comes first, then the link closes.

#include "rotor/LinkServices.h"

#include <QString>

namespace velkora::trackerapp {

inline constexpr const char *kCatServerProgram = "quindar";
inline constexpr const char *kCatServerTopic = "CatServConv";

class CatServerRoute {
public:
    CatServerRoute(rotor::RotorConversation &conversation, rotor::ProgramStarter &starter, rotor::Sleeper &sleeper)
        : m_conversation(conversation), m_starter(starter), m_sleeper(sleeper)
    {
    }

    void start(const QString &programFolder);
    void execute(const QString &macro);
    void close();
    bool linked() const { return m_conversation.isConnected(); }

private:
    rotor::RotorConversation &m_conversation;
    rotor::ProgramStarter &m_starter;
    rotor::Sleeper &m_sleeper;
};

} // namespace velkora::trackerapp
