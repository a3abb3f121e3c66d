/*
 * Runs one rotor server link through a RotorConversation. It picks the ARS dialect from the server
 * path, and it starts the server program only when no running server answers. Every send first
 * makes sure a link exists. start must come first: until it runs, and after close, nothing is
 * sent. Rules set with setRules choose the warning text and the non-ARS command format.
 */
#include "rotor/RotorLink.h"

#include "platform/UserFolders.h"
#include "rotor/InterfaceTable.h"
#include "rotor/RotorCommand.h"

#include <QFileInfo>

namespace velkora::rotor {

namespace {

const char *const kRotorTopic = "RotServConv";
const char *const kArsTopic = "RCI";
const char *const kArsItem = "AZIMUTH";

} // namespace

QString serverMissingMessage(const QString &serverPath, bool setupInMainProgram)
{
    return "Server program " + serverPath + platform::kProgramSuffix + " not found!\n"
           "Open menu Setup/Rotor Setup" + (setupInMainProgram ? " of the main program" : "") +
           " and search the server file.";
}

RotorLink::RotorLink(RotorConversation &conversation, ProgramStarter &starter, Sleeper &sleeper,
                     platform::DialogService &dialogs, QLocale locale)
    : m_conversation(conversation), m_starter(starter), m_sleeper(sleeper), m_dialogs(dialogs),
      m_locale(std::move(locale))
{
}

void RotorLink::start(const QString &serverPath)
{
    // Set first so later sends still try to link even when no link is made here.
    m_started = true;
    m_ars = isArsServer(serverPath);
    m_service = serverFileName(serverPath);
    if (m_ars)
        m_service = m_service.toLower(); // the ARS conversation opens at the first send
    // A server still running from a tracker that did not end normally is
    // linked again: a second one would find the port busy.
    else if (ensureLinked())
        return;

    // After an existing program is started, the link waits kServerStartWaitMs before connecting. A
    // path of "none" gets no warning. A missing file is warned about but still followed by a link
    // attempt.
    const QString program = serverPath + platform::kProgramSuffix;
    // Only an existing file is started: a bare name would be looked up on the search path.
    if (QFileInfo(program).isFile()) {
        m_starter.start(program, serverFolder(program));
        m_sleeper.sleepMs(kServerStartWaitMs);
    } else if (serverPath.compare("none", Qt::CaseInsensitive) != 0) {
        m_dialogs.warn(serverMissingMessage(serverPath, m_rules.setupInMainProgram));
    }
    if (!m_ars)
        ensureLinked();
}

bool RotorLink::ensureLinked()
{
    if (m_conversation.isConnected())
        return true;
    if (!m_conversation.connect(m_service, m_ars ? kArsTopic : kRotorTopic))
        return false;
    // Each new connection to a non-ARS server hears "ClientOn" before any command.
    if (!m_ars)
        m_conversation.execute("ClientOn");
    return true;
}

void RotorLink::sendAngles(double azimuth, double elevation, int decimals)
{
    // Before start, after close, or while no server answers, the angles are dropped without
    // notice.
    if (!m_started || !ensureLinked())
        return;
    const QString az = formatRotorAngle(azimuth, decimals, m_locale);
    const QString el = formatRotorAngle(elevation, decimals, m_locale);
    if (m_ars) {
        m_conversation.poke(kArsItem, "GA:" + az);
        m_conversation.poke(kArsItem, "GE:" + el);
    } else {
        // One macro carries both angles: either the edition's text built from the service name, or
        // the two formatted angles separated by a space.
        m_conversation.execute(m_rules.commandByServerName ? editionRotorCommandText(m_service, azimuth, elevation, m_locale)
                                                     : az + " " + el);
    }
}

void RotorLink::close()
{
    if (!m_started)
        return;
    // Cleared first, so a second close does nothing.
    m_started = false;
    if (m_ars) {
        m_conversation.disconnect();
        return;
    }
    if (m_conversation.isConnected())
        m_conversation.execute("Close");
    m_conversation.disconnect();
    // The wait gives the server time to act on "Close".
    m_sleeper.sleepMs(kCloseWaitMs);
}

} // namespace velkora::rotor
