#pragma once
// Message boxes behind an interface: real ones in the programs, a recorder in
// tests, so the cores can show their fixed texts and take Yes/No answers.

#include <QString>

namespace velkora::platform {

enum class DialogKind { Information, Warning, Error, Confirmation };
enum class DialogButtons { Ok, YesNo };
enum class DialogAnswer { Ok, Yes, No };

class DialogService {
public:
    virtual ~DialogService() = default;
    virtual DialogAnswer show(DialogKind kind, const QString &text, DialogButtons buttons) = 0;

    void inform(const QString &text) { show(DialogKind::Information, text, DialogButtons::Ok); }
    void warn(const QString &text) { show(DialogKind::Warning, text, DialogButtons::Ok); }
    void error(const QString &text) { show(DialogKind::Error, text, DialogButtons::Ok); }
    bool askYesNo(DialogKind kind, const QString &text)
    {
        return show(kind, text, DialogButtons::YesNo) == DialogAnswer::Yes;
    }
};

} // namespace velkora::platform
