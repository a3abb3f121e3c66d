/*
 * Picks the message service by Qt platform: console lines under the offscreen platform, message
 * boxes on any other platform.
 */
#include "rotorservers/ui/ServerDialogs.h"

#include "platform/ConsoleDialogs.h"
#include "platform/ui/MessageBoxDialogs.h"

#include <QGuiApplication>

namespace velkora::rotorservers {

std::unique_ptr<platform::DialogService> serverDialogs()
{
    if (QGuiApplication::platformName() == "offscreen")
        return std::make_unique<platform::ConsoleDialogs>();
    return std::make_unique<platform::MessageBoxDialogs>();
}

} // namespace velkora::rotorservers
