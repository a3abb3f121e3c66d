/*
 * The options dialog built for VelkoraISS. Each control writes into setup::Options as soon as the
 * user changes it. refresh pulls the current values back into the controls and stores the screen
 * width that the size buttons are checked against. OK closes without storing; Store closes only
 * when Options::store succeeds.
 */
#include "editions/ui/IssOptionsDialog.h"

#include "editions/EditionWindowSizes.h"
#include "platform/ui/RadioGroup.h"
#include "setup/Options.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace velkora::editions {

namespace {

using setup::StartOption;

struct StartBox {
    StartOption option;
    const char *caption;
};
// Seven check boxes, shown in this order.
constexpr StartBox kStartBoxes[] = {{StartOption::RotorControl, "Rotor control"},
                                    {StartOption::CatControl, "CAT control"},
                                    {StartOption::AutoSelect, "Auto select"},
                                    {StartOption::MultipleSatellites, "Multiple satellites"},
                                    {StartOption::Zoom2, "Zoom 2"},
                                    {StartOption::Sun, "Sun"},
                                    {StartOption::DirectionArrows, "Direction arrows"}};

} // namespace

IssOptionsDialog::IssOptionsDialog(setup::Options &options, const Edition &edition, int dotsPerInch, QWidget *parent)
    : QDialog(parent), m_options(options), m_edition(edition), m_dotsPerInch(dotsPerInch)
{
    setObjectName("OptionsDialog");
    setWindowTitle("Options");
    auto *layout = new QGridLayout(this);

    auto *start = new QGroupBox("Activate at start:", this);
    auto *startLayout = new QVBoxLayout(start);
    for (const StartBox &box : kStartBoxes) {
        auto *check = new QCheckBox(box.caption, start);
        // Writes the option immediately; the option is captured by value, one per box.
        connect(check, &QCheckBox::toggled, this,
                [this, option = box.option](bool on) { m_options.setStartOption(option, on); });
        startLayout->addWidget(check);
        // Kept so refresh can set each box from its option.
        m_startBoxes.emplace_back(box.option, check);
    }
    layout->addWidget(start, 0, 0, 3, 1);

    auto *centre = new QGroupBox("Center maps on:", this);
    m_centre = platform::radioGroup(centre, {"Obs.", "Grw./Obs.2"});
    // Id 0 selects Observer; any other id selects Greenwich or Observer 2.
    connect(m_centre, &QButtonGroup::idClicked, this, [this](int id) {
        m_options.setCentre(id == 0 ? setup::MapCentre::Observer : setup::MapCentre::GreenwichOrObserver2);
    });
    layout->addWidget(centre, 0, 1);

    auto *window = new QGroupBox(" Program window  ", this);
    m_windowSize = platform::radioGroup(window, {"640/480", "800/600", "1024/768"});
    connect(m_windowSize, &QButtonGroup::idClicked, this, [this](int id) {
        // The click goes through offeredWindowSize, so a size the screen cannot take falls back.
        // refresh then checks the button that was really chosen: id 2 on a 900-pixel screen stores
        // size 1 and checks 800/600.
        const int offered = offeredWindowSize(m_edition, id, m_screenWidth, m_dotsPerInch);
        m_options.chooseWindowSize(static_cast<tracker::WindowSize>(offered));
        refresh(m_screenWidth);
    });
    layout->addWidget(window, 1, 1);

    auto *maps = new QGroupBox(" Maps at Program Start ", this);
    m_maps = platform::radioGroup(maps, {"Political", "Blue-M."});
    connect(m_maps, &QButtonGroup::idClicked, this,
            [this](int id) { m_options.setStartOption(StartOption::PhysicalMaps, id == 1); });
    layout->addWidget(maps, 2, 1);

    auto *redrawRow = new QHBoxLayout;
    redrawRow->addWidget(new QLabel("Update map every", this));
    m_redraw = new QSpinBox(this);
    m_redraw->setRange(setup::Options::kMinRedrawSeconds, setup::Options::kMaxRedrawSeconds);
    // valueChanged also fires on setValue, which is why refresh blocks it.
    connect(m_redraw, &QSpinBox::valueChanged, this, [this](int seconds) { m_options.setRedrawSeconds(seconds); });
    redrawRow->addWidget(m_redraw);
    redrawRow->addWidget(new QLabel("seconds", this));
    layout->addLayout(redrawRow, 3, 0, 1, 2);

    auto *buttons = new QHBoxLayout;
    auto *ok = new QPushButton("OK", this);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto *store = new QPushButton("Store", this);
    connect(store, &QPushButton::clicked, this, [this] {
        // A failed store leaves the dialog open.
        if (m_options.store())
            accept();
    });
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(store);
    layout->addLayout(buttons, 4, 0, 1, 2);
}

void IssOptionsDialog::refresh(int screenWidth)
{
    m_screenWidth = screenWidth;
    for (const auto &[option, box] : m_startBoxes) {
        // Without the blocker, setChecked would fire toggled and write the same value back into
        // the options.
        const QSignalBlocker blocker(box);
        box->setChecked(m_options.startOption(option));
    }
    // setChecked does not emit clicked, so idClicked stays quiet here and no blocker is needed.
    m_centre->button(m_options.centre() == setup::MapCentre::Observer ? 0 : 1)->setChecked(true);
    // A stored size beyond the edition's last is clamped to it: stored W4 on VelkoraISS gives
    // min(3, 2) = 2, which checks 1024/768.
    const int size = std::min(static_cast<int>(m_options.windowSize()), m_edition.windowSizeCount() - 1);
    m_windowSize->button(size)->setChecked(true);
    for (int i = 0; i < m_edition.windowSizeCount(); ++i)
        m_windowSize->button(i)->setEnabled(offeredWindowSize(m_edition, i, screenWidth, m_dotsPerInch) == i);
    m_maps->button(m_options.startOption(StartOption::PhysicalMaps) ? 1 : 0)->setChecked(true);
    const QSignalBlocker blocker(m_redraw);
    m_redraw->setValue(m_options.redrawSeconds());
}

} // namespace velkora::editions
