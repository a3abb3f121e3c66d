/*
 * Lays out the Options dialog and binds each control to one Options call: check boxes and radio
 * groups react to clicks, spin boxes to value changes. refresh copies every value from Options
 * back into the controls, once when the dialog is built and again on each show, so changes made
 * elsewhere appear. Store writes the start file and closes only when writing worked. OK closes
 * without writing and leaves the changes that took effect at once.
 */
#include "setup/ui/OptionsDialog.h"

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
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace velkora::setup {

namespace {

struct StartBox {
    StartOption option;
    const char *caption;
};

// Lists every StartOption except PhysicalMaps, which is the "Maps at Program Start" radio group.
// The table order is the order on screen.
const StartBox kStartBoxes[] = {
    {StartOption::RotorControl, "Rotor control"},
    {StartOption::CatControl, "CAT control"},
    {StartOption::AutoSelect, "Auto select "},
    {StartOption::MultipleSatellites, "Multiple satellites"},
    {StartOption::SubTone, "Sub-Audio-Tone"},
    {StartOption::Zoom2, "Zoom 2"},
    {StartOption::Sun, "Sun "},
    {StartOption::DirectionArrows, "Direction arrows"},
    {StartOption::CountdownWithMap, "Countd. w. map"},
    {StartOption::VoiceAnnouncements, "Voice announce"},
};

QGroupBox *spinBox(const QString &title, QLabel *label, QSpinBox *spin, QWidget *parent)
{
    auto *box = new QGroupBox(title, parent);
    auto *layout = new QHBoxLayout(box);
    layout->addWidget(label);
    layout->addWidget(spin);
    return box;
}

} // namespace

OptionsDialog::OptionsDialog(Options &options, QWidget *parent) : QDialog(parent), m_options(options)
{
    setWindowTitle("Options");

    auto *startBox = new QGroupBox("Activate at start::", this);
    auto *startLayout = new QVBoxLayout(startBox);
    for (const StartBox &entry : kStartBoxes) {
        auto *box = new QCheckBox(entry.caption, startBox);
        startLayout->addWidget(box);
        // Each box is kept with its option so refresh can set it from Options.
        m_startBoxes.emplace_back(entry.option, box);
        connect(box, &QCheckBox::clicked, this,
                [this, option = entry.option](bool on) { m_options.setStartOption(option, on); });
    }
    // Local time and ground track sit in the start box but take effect at once, unlike the check
    // boxes above them.
    m_localTime = new QCheckBox("Local time", startBox);
    m_groundTrack = new QCheckBox("Ground Track", startBox);
    startLayout->addWidget(m_localTime);
    startLayout->addWidget(m_groundTrack);

    auto *sizeBox = new QGroupBox(" Program window ", this);
    // The handlers below read each button id as a choice: window size ids as WindowSize values,
    // centre ids as MapCentre values, and 1 as SGP8, blue maps or toggling antennas.
    m_windowSize = platform::radioGroup(sizeBox, {"W1", "W2", "W3", "W4", "W5"});
    auto *centreBox = new QGroupBox(" Center Maps on ", this);
    m_centre = platform::radioGroup(centreBox, {"Observer", "Greenw./Obs.2", "Satellite"});
    auto *modelBox = new QGroupBox(" Orbit Model ", this);
    m_orbitModel = platform::radioGroup(modelBox, {"SGP4SDP4", "SGP8SDP8"});
    auto *mapsBox = new QGroupBox(" Maps at Program Start ", this);
    m_maps = platform::radioGroup(mapsBox, {"Political", "Blue-M."});

    m_redraw = new QSpinBox(this);
    m_redraw->setRange(Options::kMinRedrawSeconds, Options::kMaxRedrawSeconds);
    m_redraw->setKeyboardTracking(false); // a typed number takes effect once, when complete
    auto *redrawBox = spinBox("Update map ", new QLabel("every (sec.)", this), m_redraw, this);
    m_txStop = new QSpinBox(this);
    m_txStop->setRange(0, Options::kMaxTxStopSeconds);
    m_txStop->setKeyboardTracking(false);
    m_txStopLabel = new QLabel(this);
    auto *txStopBox = spinBox("Autom.TX Stop", m_txStopLabel, m_txStop, this);
    m_dtrBox = new QGroupBox(" Use DTR Pin of  Radio 2 COM Port to  ", this);
    m_dtr = platform::radioGroup(m_dtrBox, {"Feed a CAT Interface", "Toggle Antennas "});

    auto *store = new QPushButton("Store", this);
    auto *ok = new QPushButton("OK", this);

    auto *layout = new QGridLayout(this);
    layout->addWidget(startBox, 0, 0, 4, 1);
    layout->addWidget(sizeBox, 0, 1);
    layout->addWidget(centreBox, 1, 1);
    layout->addWidget(modelBox, 2, 1);
    layout->addWidget(mapsBox, 3, 1);
    layout->addWidget(redrawBox, 0, 2);
    layout->addWidget(txStopBox, 1, 2);
    layout->addWidget(m_dtrBox, 2, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(store);
    buttons->addWidget(ok);
    // Store and OK share the bottom cell of the third column.
    layout->addLayout(buttons, 3, 2, Qt::AlignBottom);

    connect(m_localTime, &QCheckBox::clicked, this, [this](bool on) { m_options.setLocalTime(on); });
    connect(m_groundTrack, &QCheckBox::clicked, this, [this](bool on) { m_options.setGroundTrack(on); });
    connect(m_windowSize, &QButtonGroup::idClicked, this, [this](int id) {
        const tracker::WindowSize taken = m_options.chooseWindowSize(tracker::WindowSize(id));
        // The checked button is set to the size actually taken, which may be smaller than the one
        // clicked.
        m_windowSize->button(int(taken))->setChecked(true);
    });
    connect(m_centre, &QButtonGroup::idClicked, this, [this](int id) { m_options.setCentre(MapCentre(id)); });
    connect(m_orbitModel, &QButtonGroup::idClicked, this, [this](int id) { m_options.setSgp8(id == 1); });
    connect(m_maps, &QButtonGroup::idClicked, this,
            [this](int id) { m_options.setStartOption(StartOption::PhysicalMaps, id == 1); });
    connect(m_redraw, &QSpinBox::valueChanged, this, [this](int seconds) { m_options.setRedrawSeconds(seconds); });
    connect(m_txStop, &QSpinBox::valueChanged, this, [this](int seconds) {
        m_options.setAutoTxStopSeconds(seconds);
        // The label follows the value: 0 shows "DISABLED!" in red, and anything above 0 shows
        // "after (sec):".
        showTxStopLabel();
    });
    connect(m_dtr, &QButtonGroup::idClicked, this, [this](int id) { m_options.setDtrTogglesAntennas(id == 1); });
    connect(store, &QPushButton::clicked, this, [this] {
        if (m_options.store())
            accept();
    });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    refresh();
}

void OptionsDialog::showEvent(QShowEvent *event)
{
    refresh();
    QDialog::showEvent(event);
}

void OptionsDialog::refresh()
{
    // Setting check boxes and radio buttons here emits no clicked or idClicked signal, so no
    // Options setter runs. Only the spin boxes need blocking below.
    for (const auto &[option, box] : m_startBoxes)
        box->setChecked(m_options.startOption(option));
    m_localTime->setChecked(m_options.localTime());
    // While disabled, the box still shows the stored value.
    m_localTime->setEnabled(m_options.localTimeEnabled());
    m_groundTrack->setChecked(m_options.groundTrack());
    for (QAbstractButton *button : m_windowSize->buttons())
        button->setEnabled(m_options.windowSizeOffered(tracker::WindowSize(m_windowSize->id(button))));
    m_windowSize->button(int(m_options.windowSize()))->setChecked(true);
    m_centre->button(int(m_options.centre()))->setChecked(true);
    m_orbitModel->button(m_options.sgp8() ? 1 : 0)->setChecked(true);
    m_maps->button(m_options.startOption(StartOption::PhysicalMaps) ? 1 : 0)->setChecked(true);
    {
        // Showing the values is no change of them.
        const QSignalBlocker redrawBlocker(m_redraw);
        const QSignalBlocker txStopBlocker(m_txStop);
        m_redraw->setValue(m_options.redrawSeconds());
        m_txStop->setValue(m_options.autoTxStopSeconds());
    }
    showTxStopLabel();
    // Without a second radio the DTR choices are greyed out, in line with setDtrTogglesAntennas
    // ignoring them.
    m_dtrBox->setEnabled(m_options.secondRadio());
    m_dtr->button(m_options.dtrTogglesAntennas() ? 1 : 0)->setChecked(true);
}

void OptionsDialog::showTxStopLabel()
{
    const TxStopLabel label = m_options.txStopLabel();
    m_txStopLabel->setText(label.text);
    // An empty style sheet restores the default colour once the warning ends.
    m_txStopLabel->setStyleSheet(label.warning ? "color: red" : "");
}

} // namespace velkora::setup
