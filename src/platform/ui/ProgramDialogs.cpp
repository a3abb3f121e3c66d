/*
 * Chooses the dialog service: console lines for unattended runs or the offscreen platform, message
 * boxes otherwise.
 */
#include "platform/ui/ProgramDialogs.h"

#include "platform/ConsoleDialogs.h"
#include "platform/ui/MessageBoxDialogs.h"

#include <QGuiApplication>

namespace velkora::platform {

bool messagesGoToConsole(bool unattended)
{
    // The offscreen platform has no display to show a window on.
    return unattended || QGuiApplication::platformName() == "offscreen";
}

std::unique_ptr<DialogService> programDialogs(bool unattended)
{
    if (messagesGoToConsole(unattended))
        return std::make_unique<ConsoleDialogs>();
    return std::make_unique<MessageBoxDialogs>();
}

} // namespace velkora::platform
