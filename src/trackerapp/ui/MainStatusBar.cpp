/*
 * Builds a status bar with four sunken text panels that share the width by fixed percentages, plus
 * an RX/TX button that stays hidden until a double click on the bar. The element-file panel keeps
 * a name and date. It is refitted whenever that panel is resized, through an event filter, but
 * only once showElementFile has stored a valid date. The bar's red colour and the button's colour
 * are set through style sheets.
 */
#include "trackerapp/ui/MainStatusBar.h"

#include "trackerapp/ui/StyleSheets.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

#include <algorithm>

namespace velkora::trackerapp {

namespace {

// Stretch factors handed to addWidget in Panel order; they add up to 100, so each is that panel's
// percentage of the width.
constexpr int kPanelPercent[MainStatusBar::kPanels] = {20, 25, 30, 25};
constexpr const char *kDateAndTime = "dd.MM.yyyy hh:mm";
constexpr const char *kDateOnly = "dd.MM.yyyy";
// The space these first letters of the name need decides whether the time of day is dropped.
constexpr int kNameLettersKept = 7;

} // namespace

MainStatusBar::MainStatusBar(QWidget *parent) : QStatusBar(parent), m_transmitButton(new QToolButton(this))
{
    setSizeGripEnabled(false);
    setToolTip("Double click to activate/deactivate RX/TX button");
    m_transmitButton->setObjectName("RxTx");
    m_transmitButton->setToolTip("Click to switch TX on/off");
    // Hidden at start; mouseDoubleClickEvent flips its visibility.
    m_transmitButton->hide();
    connect(m_transmitButton, &QToolButton::clicked, this, &MainStatusBar::transmitClicked);
    // Added before the panels, so it sits at the bar's left end.
    addWidget(m_transmitButton);
    for (int k = 0; k < kPanels; ++k) {
        m_panels[k] = new QLabel(this);
        m_panels[k]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // Shares of the width; a long text is cut rather than widening the window.
        m_panels[k]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        addWidget(m_panels[k], kPanelPercent[k]);
    }
    // Lets eventFilter see this panel's resizes and refit the name to the new width.
    m_panels[Elements]->installEventFilter(this);
    // Starts as green "RX".
    showTransmit(false);
    setAutoFillBackground(true);
}

void MainStatusBar::setPanel(Panel panel, const QString &text)
{
    m_panels[panel]->setText(text);
}

QString MainStatusBar::panel(Panel panel) const
{
    return m_panels[panel]->text();
}

void MainStatusBar::showElementFile(const QString &path, const QDateTime &modified)
{
    // The panel shows only the file name; the full native path goes into the hint.
    m_elementFile = QFileInfo(path).fileName();
    m_elementModified = modified;
    m_panels[Elements]->setToolTip(QDir::toNativeSeparators(path) + "\n" + modified.toString(kDateAndTime));
    fitElementFile();
}

void MainStatusBar::fitElementFile()
{
    QLabel *label = m_panels[Elements];
    const QFontMetrics metrics = label->fontMetrics();
    const QMargins margins = label->contentsMargins();
    // The text width is the label width minus its margins, with two more pixels held back.
    const int width = label->width() - margins.left() - margins.right() - 2;
    const QString prefix = " Keps: ";
    // A few letters of the name say more than the time of day.
    const int nameRoomWanted = metrics.horizontalAdvance(m_elementFile.left(kNameLettersKept));
    QString text;
    // The first pass uses date and time. If the name's room is still narrower than its first seven
    // letters, a second pass uses the date alone and gains the width of the time. That second text
    // is kept even if it is still too narrow.
    for (const char *format : {kDateAndTime, kDateOnly}) {
        const QString suffix = " " + m_elementModified.toString(format);
        // Clamped at zero, so a very narrow panel still gets a non-negative width and keeps prefix
        // and date.
        const int room = std::max(0, width - metrics.horizontalAdvance(prefix + suffix));
        text = prefix + metrics.elidedText(m_elementFile, Qt::ElideMiddle, room) + suffix;
        if (room >= nameRoomWanted)
            break;
    }
    label->setText(text);
}

bool MainStatusBar::eventFilter(QObject *watched, QEvent *event)
{
    // The element panel's width follows the window's.
    if (watched == m_panels[Elements] && event->type() == QEvent::Resize && m_elementModified.isValid())
        fitElementFile();
    // The event is passed on, so the filter never swallows it.
    return QStatusBar::eventFilter(watched, event);
}

void MainStatusBar::setRed(bool red)
{
    // An empty sheet takes the red away.
    setStyleSheetIfChanged(this, red ? "QStatusBar { background-color: red; }" : QString());
}

void MainStatusBar::showTransmit(bool transmitting)
{
    m_transmitButton->setText(transmitting ? "TX" : "RX");
    // Lime for RX and red for TX, matching the text.
    setStyleSheetIfChanged(m_transmitButton, transmitting ? "background-color: red;" : "background-color: lime;");
}

void MainStatusBar::releaseTransmit()
{
    showTransmit(false);
    m_transmitButton->hide();
}

bool MainStatusBar::transmitButtonShown() const
{
    // isHidden reflects only the button's own state, so the answer holds even while the bar itself
    // is not shown.
    return !m_transmitButton->isHidden();
}

void MainStatusBar::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Shows the button when it is hidden and hides it when shown; the base handler still runs.
    m_transmitButton->setVisible(m_transmitButton->isHidden());
    QStatusBar::mouseDoubleClickEvent(event);
}

} // namespace velkora::trackerapp
