/*
 * Answers dialogs without a user. Each text goes to standard error, and Yes/No questions get the
 * answer fixed at construction, echoed as " [Yes]" or " [No]".
 */
#include "platform/ConsoleDialogs.h"

#include <cstdio>

namespace velkora::platform {

DialogAnswer ConsoleDialogs::show(DialogKind, const QString &text, DialogButtons buttons)
{
    const DialogAnswer answer = buttons == DialogButtons::YesNo ? m_answer : DialogAnswer::Ok;
    std::fprintf(stderr, "%s%s\n", text.toLocal8Bit().constData(),
                 buttons == DialogButtons::YesNo ? (answer == DialogAnswer::Yes ? " [Yes]" : " [No]") : "");
    return answer;
}

} // namespace velkora::platform
