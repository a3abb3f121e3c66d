/*
 * Shows or hides a non-modal warning box, or prints the text on standard error when messages go to
 * the console.
 */
#include "platform/ui/StandingMessage.h"

#include "platform/ui/ProgramDialogs.h"

#include <QMessageBox>

#include <cstdio>

namespace velkora::platform {

StandingMessage::StandingMessage(const QString &title, const QString &text) : m_text(text)
{
    if (!messagesGoToConsole())
        m_box = std::make_unique<QMessageBox>(QMessageBox::Warning, title, text, QMessageBox::Ok);
}

StandingMessage::~StandingMessage() = default;

void StandingMessage::setShown(bool shown)
{
    // Repeating the current state does nothing, so the text is printed once per appearance and not
    // once per call.
    if (shown == m_shown)
        return;
    m_shown = shown;
    if (m_box)
        m_box->setVisible(shown);
    else if (shown)
        std::fprintf(stderr, "%s\n", qPrintable(m_text));
}

} // namespace velkora::platform
