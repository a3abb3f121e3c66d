/*
 * Collects azimuth and elevation as whole degrees: each field strips a typed fraction at once with
 * a warning, and "OK" checks both values against their maxima before accepting. ask sizes the
 * dialog, places it beside the main window, runs it modally and returns the accepted values, or
 * nothing when cancelled.
 */
#include "rotorservers/ui/DegreesInputDialog.h"

#include "platform/ui/PlaceOnScreen.h"
#include "rotorservers/ManualInputPlacement.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

namespace velkora::rotorservers {

DegreesInputDialog::DegreesInputDialog(const DegreesInputTexts &texts, int azimuthMax, int elevationMax,
                                       platform::DialogService &dialogs, QWidget *parent)
    : QDialog(parent), m_dialogs(dialogs), m_wholeDegreesOnly(texts.wholeDegreesOnly), m_azimuthMax(azimuthMax),
      m_elevationMax(elevationMax)
{
    setObjectName("DegreesInputDialog");
    setWindowTitle(texts.caption);
    auto *layout = new QGridLayout(this);
    // The prompt row appears only for a non-empty prompt; the fields keep rows 1 and 2 either way.
    if (!texts.prompt.isEmpty())
        layout->addWidget(new QLabel(texts.prompt), 0, 0, 1, 3);
    m_azimuth = field("Azim.", azimuthMax, 1, layout);
    m_elevation = field("Elev.", elevationMax, 2, layout);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(buttons, 3, 0, 1, 3);
    connect(buttons, &QDialogButtonBox::accepted, this, &DegreesInputDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QLineEdit *DegreesInputDialog::field(const QString &label, int maximum, int row, QGridLayout *layout)
{
    auto *edit = new QLineEdit;
    // Any label other than "Azim." names the field as the elevation one.
    edit->setObjectName(label == "Azim." ? "txtAzimuth" : "txtElevation");
    layout->addWidget(new QLabel(label), row, 0);
    layout->addWidget(edit, row, 1);
    layout->addWidget(new QLabel(QString("(0-%1)").arg(maximum)), row, 2);
    // textEdited fires only for the user's edits, not for setText, so rewriting the text inside
    // this handler does not trigger it again.
    connect(edit, &QLineEdit::textEdited, this, [this, edit](QString text) {
        // The field is rewritten and the warning shown only when a fraction was actually taken
        // away.
        if (takeFractionAway(text)) {
            edit->setText(text);
            m_dialogs.warn(m_wholeDegreesOnly);
        }
    });
    return edit;
}

void DegreesInputDialog::accept()
{
    const auto azimuth = wholeDegrees(m_azimuth->text(), m_azimuthMax);
    const auto elevation = wholeDegrees(m_elevation->text(), m_elevationMax);
    // If either value fails its check, one warning is shown and the dialog stays open with both
    // entries kept.
    if (!azimuth || !elevation) {
        m_dialogs.warn(kNoValidValue);
        return;
    }
    // Set only on success; ask reads it after exec returns Accepted.
    m_degrees = {*azimuth, *elevation};
    QDialog::accept();
}

std::optional<Degrees> DegreesInputDialog::ask(QWidget *mainWindow, const DegreesInputTexts &texts, int azimuthMax,
                                               int elevationMax, platform::DialogService &dialogs)
{
    // mainWindow is dereferenced for the placement, so it must not be null.
    DegreesInputDialog dialog(texts, azimuthMax, elevationMax, dialogs, mainWindow);
    dialog.adjustSize();
    const QPoint place = manualInputPosition(mainWindow->frameGeometry(), dialog.size(),
                                             mainWindow->screen()->availableGeometry(), 80, 90);
    platform::placeOnScreen(dialog, place.x(), place.y());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.degrees();
}

} // namespace velkora::rotorservers
