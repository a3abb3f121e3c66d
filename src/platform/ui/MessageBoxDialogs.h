#pragma once
// The programs' dialog service: modal message boxes on the active window.

#include "platform/DialogService.h"

namespace velkora::platform {

class MessageBoxDialogs : public DialogService {
public:
    DialogAnswer show(DialogKind kind, const QString &text, DialogButtons buttons) override;
};

} // namespace velkora::platform
