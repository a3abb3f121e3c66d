/*
 * Turns a dialog request into a modal QMessageBox titled with the application name and parented to
 * the active window, then maps the button pressed back to a DialogAnswer.
 */
#include "platform/ui/MessageBoxDialogs.h"

#include <QApplication>
#include <QMessageBox>

namespace velkora::platform {

DialogAnswer MessageBoxDialogs::show(DialogKind kind, const QString &text, DialogButtons buttons)
{
    // Indexed by DialogKind, so this order must follow the enum's order.
    static const QMessageBox::Icon icons[] = {QMessageBox::Information, QMessageBox::Warning,
                                              QMessageBox::Critical, QMessageBox::Question};
    QMessageBox box(icons[static_cast<int>(kind)], QApplication::applicationName(), text,
                    buttons == DialogButtons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                    QApplication::activeWindow());
    switch (box.exec()) {
    case QMessageBox::Yes: return DialogAnswer::Yes;
    case QMessageBox::No: return DialogAnswer::No;
    // Ok, and any other result of the box, counts as Ok.
    default: return DialogAnswer::Ok;
    }
}

} // namespace velkora::platform
