/*
 * Builds a grid of nine read-only fields, each with up and down arrows that step its value in
 * PassPreview's PreviewStartTime and then redraw every field. OK asks PassPreview to start; on a
 * refusal it reports the reason and stays open, else it hides and emits started. Cancel, Escape
 * and closing the window go through reject, which leaves the preview and emits cancelled. Present
 * Time refills the entries from the clock.
 */
#include "preview/ui/PreviewStartDialog.h"

#include "platform/DialogService.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace velkora::preview {

namespace {

struct FieldRow {
    const char *label;
    std::array<StartField, 3> fields;
};

// Three rows of three fields cover each of the nine StartField values once, so refresh finds every
// entry of m_fields set.
constexpr std::array<FieldRow, 3> kRows{{
    {"Date", {StartField::Day, StartField::Month, StartField::Year}},
    {"Time", {StartField::Hour, StartField::Minute, StartField::Second}},
    {"Interval", {StartField::IntervalHours, StartField::IntervalMinutes, StartField::IntervalSeconds}},
}};

// Indexed by StartField, so the order must follow the enum; the names go into the widgets' object
// names.
constexpr std::array<const char *, kStartFieldCount> kFieldNames{
    "Day", "Month", "Year", "Hour", "Minute", "Second", "IntervalHours", "IntervalMinutes", "IntervalSeconds"};

QToolButton *arrowButton(Qt::ArrowType arrow, const QString &name, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setObjectName(name);
    // Holding an arrow repeats the click, stepping the field again each time.
    button->setAutoRepeat(true);
    return button;
}

} // namespace

PreviewStartDialog::PreviewStartDialog(PassPreview &preview, platform::DialogService &dialogs, QWidget *parent)
    : QDialog(parent), m_preview(preview), m_dialogs(dialogs)
{
    auto *grid = new QGridLayout;
    for (int row = 0; row < static_cast<int>(kRows.size()); ++row) {
        grid->addWidget(new QLabel(kRows[row].label, this), row, 0);
        for (int column = 0; column < 3; ++column)
            grid->addWidget(makeField(kRows[row].fields[column]), row, column + 1);
    }

    auto *ok = new QPushButton("OK", this);
    auto *cancel = new QPushButton("Cancel", this);
    auto *present = new QPushButton("Present Time", this);
    ok->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(present);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, &PreviewStartDialog::start);
    // Routed through the override, so Cancel also leaves the preview.
    connect(cancel, &QPushButton::clicked, this, &PreviewStartDialog::reject);
    connect(present, &QPushButton::clicked, this, [this] {
        m_preview.fillPresent();
        refresh();
    });
    setWindowTitle(m_preview.caption());
    refresh();
}

QWidget *PreviewStartDialog::makeField(StartField field)
{
    const QString name = kFieldNames[static_cast<int>(field)];
    auto *box = new QWidget(this);
    auto *edit = new QLineEdit(box);
    edit->setObjectName("ed" + name);
    // Read-only, so the arrows are the only way to change a value and setValue's clamping always
    // holds.
    edit->setReadOnly(true);
    edit->setAlignment(Qt::AlignRight);
    // Wide enough for a blank and four digits, the longest text fieldText gives, plus 16 pixels of
    // margin.
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(" 0000") + 16);
    auto *up = arrowButton(Qt::UpArrow, "UpD" + name + "Up", box);
    auto *down = arrowButton(Qt::DownArrow, "UpD" + name + "Down", box);
    for (auto [button, direction] : {std::pair{up, 1}, std::pair{down, -1}}) {
        connect(button, &QToolButton::clicked, this, [this, field, direction] {
            m_preview.startTime().stepField(field, direction);
            refresh();
        });
    }
    auto *arrows = new QVBoxLayout;
    arrows->setSpacing(0);
    arrows->addWidget(up);
    arrows->addWidget(down);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(edit);
    row->addLayout(arrows);
    // Stored by field index, which refresh relies on.
    m_fields[static_cast<int>(field)] = edit;
    return box;
}

void PreviewStartDialog::openPreview()
{
    m_preview.open();
    // The title follows the clock's zone, which may have changed since the dialog was built.
    setWindowTitle(m_preview.caption());
    refresh();
    show();
    // raise and activateWindow bring a dialog that is already shown to the front.
    raise();
    activateWindow();
}

void PreviewStartDialog::refresh()
{
    for (int i = 0; i < kStartFieldCount; ++i)
        m_fields[i]->setText(m_preview.startTime().fieldText(static_cast<StartField>(i)));
}

void PreviewStartDialog::start()
{
    const PreviewStart start = m_preview.start();
    // A refused date shows an error and keeps the dialog open with its entries.
    if (!start.trackerTime) {
        m_dialogs.error(start.refusal);
        return;
    }
    // Hidden rather than rejected, so the preview stays on.
    hide();
    emit started(*start.trackerTime, m_preview.startTime().intervalDays(), start.moment);
}

void PreviewStartDialog::reject()
{
    // The dialog closes first, then the engine returns to real time before listeners get
    // cancelled.
    QDialog::reject();
    m_preview.leave();
    emit cancelled();
}

} // namespace velkora::preview
