/*
 * Filters the toolkit's messages: warnings that begin "This plugin does not support" are
 * swallowed, and every other message goes to the handler installed before.
 */
#include "platform/ToolkitNotes.h"

#include <QString>
#include <QtGlobal>

namespace velkora::platform {

namespace {

QtMessageHandler previousHandler = nullptr;

void passOnAllButCapabilityNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith("This plugin does not support"))
        return;
    previousHandler(type, context, message);
}

} // namespace

void dropToolkitCapabilityNotes()
{
    // Installs only once, because a second install would store the filter itself as the previous
    // handler.
    if (!previousHandler)
        previousHandler = qInstallMessageHandler(passOnAllButCapabilityNotes);
}

} // namespace velkora::platform
