#pragma once
// A dialog service for unattended runs (no one to click): messages go to the
// standard error output and questions are answered with a fixed answer.

#include "platform/DialogService.h"

namespace velkora::platform {

class ConsoleDialogs : public DialogService {
public:
    explicit ConsoleDialogs(DialogAnswer questionAnswer = DialogAnswer::Yes) : m_answer(questionAnswer) {}
    DialogAnswer show(DialogKind kind, const QString &text, DialogButtons buttons) override;

private:
    DialogAnswer m_answer;
};

} // namespace velkora::platform
