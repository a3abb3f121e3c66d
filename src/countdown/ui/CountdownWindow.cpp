/*
 * The countdown window: a fixed-size, always-on-top window that shows the Countdown's lines in a
 * monospace list above its settings controls. Most controls write into the Countdown in memory as
 * they change. The minimum elevation is read only on Store, which also saves the window's
 * position. openCountdown activates and shows the window. rebuild recomputes the events, while
 * redraw only reformats them for the current time. When attached, place and setMainWindowFrame
 * keep the window beside the main window's frame, shifted by the offset.
 */
#include "countdown/ui/CountdownWindow.h"

#include "countdown/Countdown.h"
#include "platform/DialogService.h"
#include "platform/SettingsFile.h"
#include "platform/ui/PlaceOnScreen.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace velkora::countdown {

namespace {

// Ids of the two sort radio buttons in m_sort.
enum SortChoice { IdentLetters, AosLosTimes };

// Columns of a list line in characters: name part, "hh:nn  ", "ee".
constexpr int kNameColumns = 14;
constexpr int kTimeColumns = 7;
constexpr int kElevationColumns = 2;
// 14 + 7 + 2 + 3 gives 26 characters of width.
constexpr int kListColumns = kNameColumns + kTimeColumns + kElevationColumns + 3; // room for the headings
// Pixels of list frame; half of it indents the headings to line up with the text.
constexpr int kListFrame = 6;

QFont listFont()
{
    QFont font("Courier New");
    // Falls back to a fixed-width font where this one is missing, since the columns count
    // characters.
    font.setStyleHint(QFont::TypeWriter);
    font.setBold(true);
    return font;
}

// The column headings in the window's own font, over their columns; the wider
// headings start a little to the left so that they do not run into each other.
QWidget *columnHeader(const QListWidget &list, QWidget *parent)
{
    auto *header = new QWidget(parent);
    // Every character of the monospace list font has this width.
    const int characterWidth = list.fontMetrics().horizontalAdvance('M');
    int height = 0;
    // Columns 0, 12 and 21: with an 8-pixel character, "AOS/LOS" starts at 3 + 12 × 8 = 99 pixels.
    for (const auto &[text, column] : {std::pair{"Satellite", 0}, std::pair{"AOS/LOS", kNameColumns - 2},
                                       std::pair{"maxE", kNameColumns + kTimeColumns}}) {
        auto *label = new QLabel(text, header);
        label->adjustSize();
        label->move(kListFrame / 2 + column * characterWidth, 0);
        height = std::max(height, label->height());
    }
    // Takes the list's width, which must be fixed before this is called.
    header->setFixedSize(list.width(), height);
    return header;
}

} // namespace

CountdownWindow::CountdownWindow(Countdown &countdown, platform::DialogService &dialogs, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), m_countdown(countdown), m_dialogs(dialogs)
{
    setWindowTitle("CountDown");
    // The main window comes back to the front after opening; this one never takes the focus.
    setAttribute(Qt::WA_ShowWithoutActivating);

    m_list = new QListWidget(this);
    m_list->setFont(listFont());
    // Lines in a pass are shown as selected; several may be selected at once.
    m_list->setSelectionMode(QAbstractItemView::MultiSelection);
    // No focus, so clicks do not pull the keyboard away from the main window.
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Example: 26 characters of 8 pixels plus the frame give 214 pixels.
    m_list->setFixedWidth(m_list->fontMetrics().horizontalAdvance(QString(kListColumns, 'M')) + kListFrame);

    m_openAtStart = new QCheckBox("Open Window at Program Start", this);
    m_minimumElevation = new QSpinBox(this);
    m_minimumElevation->setRange(0, CountdownSettings::kMaxElevation);
    auto *elevationLabels = new QVBoxLayout;
    elevationLabels->addWidget(new QLabel("Minimum", this));
    elevationLabels->addWidget(new QLabel("Elevation", this));
    auto *elevationRow = new QHBoxLayout;
    elevationRow->addWidget(m_minimumElevation);
    elevationRow->addLayout(elevationLabels);
    elevationRow->addStretch();

    auto *sortBox = new QGroupBox(" Sort Satellites by ", this);
    auto *sortLayout = new QVBoxLayout(sortBox);
    m_sort = new QButtonGroup(sortBox);
    for (const auto &[id, text] : {std::pair{IdentLetters, "Ident Letters"}, std::pair{AosLosTimes, "AOS/LOS Times"}}) {
        auto *button = new QRadioButton(text, sortBox);
        m_sort->addButton(button, id);
        sortLayout->addWidget(button);
    }

    m_attached = new QCheckBox("Attach to Main Window", this);
    m_offsetLeft = new QPushButton("<<", this);
    m_offsetRight = new QPushButton(">>", this);
    auto *offsetRow = new QHBoxLayout;
    offsetRow->addWidget(m_offsetLeft);
    offsetRow->addWidget(m_offsetRight);
    offsetRow->addStretch();
    auto *storeButton = new QPushButton("Store", this);

    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize); // the window fits the list
    // Built after the list's fixed width is set, so the header takes that width.
    layout->addWidget(columnHeader(*m_list, this));
    layout->addWidget(m_list);
    layout->addWidget(m_openAtStart);
    layout->addLayout(elevationRow);
    layout->addWidget(sortBox);
    layout->addWidget(m_attached);
    layout->addLayout(offsetRow);
    layout->addWidget(storeButton);

    // A click toggles an item's selection; redraw sets the highlight again from the lines.
    connect(m_list, &QListWidget::itemClicked, this, &CountdownWindow::redraw);
    connect(m_openAtStart, &QCheckBox::toggled, this, [this](bool on) { m_countdown.setOpenAtStart(on); });
    // idClicked fires only on the user's clicks, so checking a button in code does not recompute.
    connect(m_sort, &QButtonGroup::idClicked, this, [this](int id) {
        m_countdown.setSort(id == IdentLetters);
        redraw();
    });
    connect(m_attached, &QCheckBox::toggled, this, [this](bool on) {
        m_countdown.setAttached(on);
        m_offsetLeft->setEnabled(on);
        m_offsetRight->setEnabled(on);
    });
    connect(m_offsetLeft, &QPushButton::clicked, this, [this] { moveOffset(-1); });
    connect(m_offsetRight, &QPushButton::clicked, this, [this] { moveOffset(1); });
    connect(storeButton, &QPushButton::clicked, this, &CountdownWindow::store);
    // Fills the controls after the connections; the toggled handlers just write the same values
    // back.
    setControls();
}

void CountdownWindow::setControls()
{
    const CountdownSettings &s = m_countdown.settings();
    m_openAtStart->setChecked(s.openAtStart);
    m_minimumElevation->setValue(s.minimumElevation);
    m_sort->button(s.sortByLetters ? IdentLetters : AosLosTimes)->setChecked(true);
    m_attached->setChecked(s.attached);
    m_offsetLeft->setEnabled(s.attached);
    m_offsetRight->setEnabled(s.attached);
}

void CountdownWindow::openCountdown()
{
    m_countdown.open();
    // Shows the settings' sort choice again each time the window opens.
    m_sort->button(m_countdown.settings().sortByLetters ? IdentLetters : AosLosTimes)->setChecked(true);
    // -1 matches no line count, so the first redraw always sets the list height, even for zero
    // lines.
    m_shownLines = -1;
    redraw();
    place();
    show();
    emit mainWindowToFront();
}

void CountdownWindow::rebuild()
{
    m_countdown.recompute();
    redraw();
}

void CountdownWindow::redraw()
{
    const std::vector<CountdownLine> lines = m_countdown.lines(m_countdown.now());
    // Keeps the list's signals quiet while items are rebuilt and selected.
    const QSignalBlocker blocker(m_list);
    m_list->clear();
    for (const CountdownLine &line : lines) {
        auto *item = new QListWidgetItem(line.text, m_list);
        item->setSelected(line.highlighted);
    }
    const int count = static_cast<int>(lines.size());
    // The height changes only with the line count. Example: 5 lines of 16 pixels give 86 pixels.
    if (count != m_shownLines) {
        m_shownLines = count;
        // With no lines the height comes to just the frame, whichever row height is used.
        const int itemHeight = count > 0 ? m_list->sizeHintForRow(0) : m_list->fontMetrics().height();
        m_list->setFixedHeight(count * itemHeight + kListFrame);
    }
}

void CountdownWindow::place()
{
    const CountdownSettings &s = m_countdown.settings();
    // The attached place needs a known main frame; otherwise the stored left and top are used.
    const QPoint place = s.attached && m_mainFrame ? m_countdown.attachedPosition(*m_mainFrame) : QPoint(s.left, s.top);
    platform::placeOnScreen(*this, place.x(), place.y());
}

void CountdownWindow::setMainWindowFrame(const QRect &frame)
{
    // An unchanged frame moves nothing.
    if (m_mainFrame == frame)
        return;
    m_mainFrame = frame;
    // A hidden window is not moved here; openCountdown places it when it opens.
    if (isVisible() && m_countdown.settings().attached)
        place();
}

void CountdownWindow::moveOffset(int step)
{
    m_countdown.setOffset(m_countdown.settings().offset + step);
    // Moves straight to the attached place without placeOnScreen; the new offset stays in memory
    // until Store.
    if (m_mainFrame)
        move(m_countdown.attachedPosition(*m_mainFrame));
}

void CountdownWindow::store()
{
    try {
        // top is y and left is x, in the order store takes them.
        m_countdown.store(y(), x(), m_minimumElevation->value());
    } catch (const platform::SettingsError &error) {
        // A failed write is only reported; the settings in memory and the recomputed entries
        // remain.
        m_dialogs.error(error.fileName() + ": " + error.reason());
    }
    // Shows the events recomputed with the new minimum, even when the write failed.
    redraw();
}

} // namespace velkora::countdown
