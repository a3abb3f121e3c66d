/*
 * Builds a modal prompt with one text field and OK/Cancel buttons, and returns the typed text only
 * when the user accepts. ask lays out the dialog first, so manualInputPosition gets the dialog's
 * real size together with the main window's frame and its screen's available area. It then moves
 * the dialog there through placeOnScreen and runs it modally.
 */
#include "rotorservers/ui/ManualInputDialog.h"

#include "platform/ui/PlaceOnScreen.h"
#include "rotorservers/ManualInputPlacement.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QVBoxLayout>

namespace velkora::rotorservers {

ManualInputDialog::ManualInputDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName("ManualInputDialog");
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Enter commands:"));
    layout->addWidget(m_text = new QLineEdit);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QString ManualInputDialog::text() const
{
    return m_text->text();
}

std::optional<QString> ManualInputDialog::ask(QWidget *mainWindow, int horizontalGap, int verticalGap)
{
    ManualInputDialog dialog(mainWindow);
    // adjustSize has to run before size() is read below; otherwise the position would be worked
    // out from a size the dialog does not have yet.
    dialog.adjustSize();
    const QRect screen = mainWindow->screen()->availableGeometry();
    const QPoint place =
        manualInputPosition(mainWindow->frameGeometry(), dialog.size(), screen, horizontalGap, verticalGap);
    platform::placeOnScreen(dialog, place.x(), place.y());
    // Cancel or closing the dialog gives nullopt, while OK on an empty field still returns an
    // empty string.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.text();
}

} // namespace velkora::rotorservers
